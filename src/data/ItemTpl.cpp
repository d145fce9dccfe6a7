#include "data/ItemTpl.h"

#include <cstdlib>
#include <vector>

namespace itemtpl_detail {

// Pieces between separators, empty ones included; an empty text gives none
// and a final separator adds no empty piece.
std::vector<std::string> splitPieces(const std::string& text, char sep)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(sep, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace itemtpl_detail

ItemTpl ItemTpl::fromAmf(const core::Amf& source)
{
    ItemTpl t;
    readFields(t.amfRecord_, source);
    t.splitSpellAnim();
    return t;
}

std::string ItemTpl::resolveEffect(const std::string& effect) const
{
    if (effect == "spellView1")
        return spellView1Desktop();
    if (effect == "spellView2")
        return spellView2Desktop();
    if (effect == "spellView3")
        return spellView3Desktop();
    return effect;
}

void ItemTpl::splitSpellAnim()
{
    using itemtpl_detail::splitPieces;
    const std::string& anim = spellAnim();
    if (anim.empty())
        return;
    const std::vector<std::string> halves = splitPieces(anim, '#');
    if (halves.empty())
        return;
    setCasterAnim(halves[0]);
    const std::vector<std::string> caster = splitPieces(halves[0], '/');
    if (!caster.empty())
        setCasterAction(caster[0]);
    if (caster.size() >= 2)
        setCasterEffect(resolveEffect(caster[1]));
    if (halves.size() < 2)
        return;
    setTargetAnim(halves[1]);
    const std::vector<std::string> target = splitPieces(halves[1], '/');
    if (!target.empty()) {
        const std::vector<std::string> action = splitPieces(target[0], ':');
        setTargetAction(target[0]);
        if (action.size() >= 2) {
            setTargetAction(action[0]);
            setTargetDelay(float(std::atof(action[1].c_str()) / 1000.0));
        }
    }
    if (target.size() >= 2)
        setTargetEffect(resolveEffect(target[1]));
}
