#include "screens/login/KindSelectPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

#include <map>
#include <random>
#include <unordered_map>

namespace Modules {
namespace Login {

namespace {

const std::string& kindSelectLookup(const std::unordered_map<int32_t, std::string>& table, int32_t code)
{
    static const std::string none;
    auto it = table.find(code);
    return it == table.end() ? none : it->second;
}

} // namespace

const std::string& kindUnselectedImage(Kind kind)
{
    static const std::unordered_map<int32_t, std::string> table = {
        {1, "static/data/gui/login/logo_sadar_unselected.png"}, {2, "static/data/gui/login/logo_valor_unselected.png"}};
    return kindSelectLookup(table, kind);
}

const std::string& kindSelectedImage(Kind kind)
{
    static const std::unordered_map<int32_t, std::string> table = {
        {1, "static/data/gui/login/logo_sadar_selected.png"}, {2, "static/data/gui/login/logo_valor_selected.png"}};
    return kindSelectLookup(table, kind);
}

const std::string& genderUnselectedImage(Gender gender)
{
    static const std::unordered_map<int32_t, std::string> table = {
        {1, "static/data/gui/login/logo_man_unselected.png"}, {2, "static/data/gui/login/logo_woman_unselected.png"}};
    return kindSelectLookup(table, gender);
}

const std::string& genderSelectedImage(Gender gender)
{
    static const std::unordered_map<int32_t, std::string> table = {
        {1, "static/data/gui/login/logo_man_selected.png"}, {2, "static/data/gui/login/logo_woman_selected.png"}};
    return kindSelectLookup(table, gender);
}

const std::string& genderName(Gender gender)
{
    static const std::unordered_map<int32_t, std::string> table = {{1, "мужчина"}, {2, "женщина"}};
    return kindSelectLookup(table, gender);
}

namespace Page {
namespace KindSelect {

namespace {

GUIWidgetPtr selectableCaption(GUIFrame& frame, const std::string& text, int32_t dx, int32_t y)
{
    auto caption = GUILabel::create(text, "static/data/font/login_small.fnt", 0, 0, false);
    caption->setColor(getNamedColor("sandyBrown"));
    caption->setIgnoredByLayout(true);
    caption->setPosition(frame.getWidth() / 2 + dx, y, 0x21);
    frame.addWidget(caption, 0, 0.0f);
    return caption;
}

GUIFramePtr createHintArrowFrame(const std::string& text)
{
    auto frame = GUIFrame::create();
    frame->init_construct();
    frame->setLayout(FrameLayout::Vertical, 0);
    frame->setChildAlignment(3);
    auto arrow = GUISprite::create("static/data/gui/login/left_right_arrow.png");
    arrow->setIgnoredByLayout(true);
    frame->setSize(arrow->getWidth(), arrow->getHeight());
    auto label = GUILabel::create(text, "static/data/font/normal_bold.fnt", frame->getInnerWidth(), 1, false);
    label->setColor(getNamedColor("title"));
    label->setLineSpacing(-10);
    frame->addWidget(label, 0, 2.0f);
    frame->addWidget(arrow, 0, 1.0f);
    arrow->setPosition(frame->getWidth() / 2, frame->getHeight() / 2, 3);
    return frame;
}

GUIFramePtr kindSelectRow()
{
    auto row = GUIFrame::create();
    row->init_construct();
    row->setLayout(FrameLayout::Horizontal, 0);
    row->setChildAlignment(0x11);
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    return row;
}

// The random source of the first choice.
int32_t kindSelectCoin()
{
    static std::mt19937 engine{std::random_device{}()};
    return int32_t(engine() % 2);
}

} // namespace

template <class T>
SelectableFrame<T>::SelectableFrame(T value, ImageFunction unselectedImage, ImageFunction selectedImage)
    : value_(value), unselectedImageFunction_(std::move(unselectedImage)),
      selectedImageFunction_(std::move(selectedImage))
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    setAutoWidth(true);
    setAutoHeight(true);
    unselectedImage_ = GUILazySprite::create(unselectedImageFunction_(value_), 0.0f);
    selectedImage_ = GUILazySprite::create(selectedImageFunction_(value_), 0.0f);
    addWidget(unselectedImage_, 0, 0.0f);
    addWidget(selectedImage_, 0, 0.0f);
    updateSelectionView();
}

template <class T>
void SelectableFrame<T>::setSelected(bool selected)
{
    Gui::Button::ActionAdapter::Widget<GUIFrame>::setSelected(selected);
    updateSelectionView();
}

template <class T>
void SelectableFrame<T>::updateSelectionView()
{
    if (unselectedImage_)
        unselectedImage_->setVisible(!isSelected());
    if (selectedImage_)
        selectedImage_->setVisible(isSelected());
}

template class SelectableFrame<int32_t>;

KindFrame::KindFrame(Kind kind) : SelectableFrame<Kind>(kind, kindUnselectedImage, kindSelectedImage)
{
    selectableCaption(*this, kindName(kind), int32_t(4 * guiScale), int32_t(84 * guiScale));
}

GenderFrame::GenderFrame(Gender gender) : SelectableFrame<Gender>(gender, genderUnselectedImage, genderSelectedImage)
{
    selectableCaption(*this, localizeText(genderName(gender)), int32_t(2 * guiScale), int32_t(90 * guiScale));
}

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) { setupWidgets(); }

Frame::~Frame() = default;

void Frame::fitToPageArea() { PageBase::fitToPageArea(); }

void Frame::selectKind(const std::shared_ptr<KindFrame>& frame)
{
    selectedKind_ = frame;
    kindsRow_->selectChild(frame);
}

void Frame::selectGender(const std::shared_ptr<GenderFrame>& frame)
{
    if (!frame)
        return;
    selectedGender_ = frame;
    gendersRow_->selectChild(frame);
}

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x11);
    std::map<int, std::function<void()>> compaction;

    kindBlock_ = GUIFrame::create();
    kindBlock_->init_construct();
    kindBlock_->setLayout(FrameLayout::Vertical, int32_t(-40 * s));
    kindBlock_->setChildAlignment(0x11);
    kindBlock_->setAutoHeight(true);
    kindBlock_->setWidth(getInnerWidth());
    kindBlock_->setPadding(0, int32_t(-20 * s), 0, 0);
    kindsRow_ = kindSelectRow();
    compaction[3] = [this, s] { kindsRow_->setPadding(0, int32_t(-30 * s), 0, int32_t(-30 * s)); };
    std::shared_ptr<KindFrame> kinds[2];
    for (Kind kind : {1, 2}) {
        auto frame = std::make_shared<KindFrame>(kind);
        frame->init_construct();
        std::weak_ptr<KindFrame> weak = frame;
        frame->setCallback([this, weak] {
            if (auto f = weak.lock())
                selectKind(f);
        });
        kindsRow_->addWidget(frame, 0, 0.0f);
        kinds[kind - 1] = frame;
    }
    auto kindHint = createHintArrowFrame(localizeText("Выберите\nфракцию"));
    kindHint->setIgnoredByLayout(true);
    kindsRow_->addWidget(kindHint, 0, 0.0f);
    kindsRow_->setLayout(FrameLayout::Horizontal, int32_t(360 * s));
    kindHint->setPosition(kindsRow_->getPaddingLeft() + kindsRow_->getInnerWidth() / 2,
                          kindsRow_->getPaddingBottom() + kindsRow_->getInnerHeight() / 2, 3);
    kindBlock_->addWidget(kindsRow_, 0, 0.0f);

    genderBlock_ = GUIFrame::create();
    genderBlock_->init_construct();
    genderBlock_->setLayout(FrameLayout::Vertical, 0);
    genderBlock_->setChildAlignment(0x11);
    genderBlock_->setAutoHeight(true);
    genderBlock_->setWidth(getInnerWidth());
    genderBlock_->setPadding(0, int32_t(-40 * s), 0, 0);
    gendersRow_ = kindSelectRow();
    std::shared_ptr<GenderFrame> genders[2];
    for (Gender gender : {1, 2}) {
        auto frame = std::make_shared<GenderFrame>(gender);
        frame->init_construct();
        std::weak_ptr<GenderFrame> weak = frame;
        frame->setCallback([this, weak] {
            if (auto f = weak.lock())
                selectGender(f);
        });
        gendersRow_->addWidget(frame, 0, 0.0f);
        genders[gender - 1] = frame;
    }
    auto genderHint = createHintArrowFrame(localizeText("Выберите пол\nперсонажа"));
    genderHint->setIgnoredByLayout(true);
    gendersRow_->addWidget(genderHint, 0, 0.0f);
    gendersRow_->setLayout(FrameLayout::Horizontal, int32_t(260 * s));
    genderHint->setPosition(gendersRow_->getPaddingLeft() + gendersRow_->getInnerWidth() / 2,
                            gendersRow_->getPaddingBottom() + gendersRow_->getInnerHeight() / 2, 3);
    genderBlock_->addWidget(gendersRow_, 0, 0.0f);

    filler_ = GUIFrame::create();
    filler_->init_construct();
    ButtonsRow buttons;
    createBackButtonsRow(buttons, getInnerWidth(), frameBase, RowButton{localizeText("Далее"), [this] { confirm(); }, false});
    auto separatorA = createPageSeparator(getInnerWidth());
    auto separatorB = createPageSeparator(getInnerWidth());
    addWidget(buttons.row, 0, 0.0f);
    addWidget(separatorA, 0, 0.0f);
    addWidget(filler_, 0, 0.0f);
    addWidget(genderBlock_, 0, 0.0f);
    addWidget(separatorB, 0, 0.0f);
    addWidget(kindBlock_, 0, 0.0f);
    compaction[0] = [this, separatorB] { removeWidget(separatorB, false); };
    compaction[1] = [this, separatorA] { removeWidget(separatorA, false); };

    for (auto& step : compaction) {
        filler_->setHeight(remainingHeightInParent(filler_));
        if (filler_->getHeight() > 0)
            break;
        step.second();
    }
    filler_->setHeight(remainingHeightInParent(filler_));

    selectGender(genders[kindSelectCoin()]);
    selectKind(kinds[kindSelectCoin()]);
}

void Frame::confirm()
{
    if (!selectedKind_ || !selectedGender_ || !frameBase)
        return;
    frameBase->setKind(selectedKind_->getValue());
    frameBase->setGender(selectedGender_->getValue());
    frameBase->showCreateUserPage();
}

} // namespace KindSelect
} // namespace Page
} // namespace Login
} // namespace Modules
