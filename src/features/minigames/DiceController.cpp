#include "features/minigames/DiceController.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "core/Updater.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "data/loaders/ConfigLoader.h"
#include "engine/CCNode.h"
#include "features/minigames/DiceTurnsController.h"
#include "features/minigames/GUIDiceScoreFrame.h"
#include "features/minigames/GUIDiceWnd.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/DiceEvents.h"
#include "resources/StringUtils.h"
#include "swf/TSWFLoader.h"

#include <algorithm>
#include <cstdlib>

DiceController::DiceController(GUIDiceWnd* window)
    : loader_(std::make_unique<TSWFLoader>()),
      window_(window),
      stage_(cocos2d::CCNode::create()),
      localTurns_(std::make_shared<DiceTurnsController>(this, true)),
      otherTurns_(std::make_shared<DiceTurnsController>(this, false))
{
}

DiceController::~DiceController()
{
    Updater::instance()->removeListener(Evt::Update, this);
    Model::instance()->removeListener(Evt::DiceRollInfo, this);
}

bool DiceController::isLocalPlayer(const DicePlayer& player) const
{
    return player.nick() == World::instance().getUser().nick;
}

int32_t DiceController::getDieValue(int32_t die) const
{
    return die >= 1 && die <= 6 ? dieValues_[static_cast<size_t>(die - 1)] : 0;
}

void DiceController::updateInfo(const DiceInfo& info)
{
    Updater::instance()->removeListener(Evt::Update, this);
    if (info.finished()) {
        finished_ = info.finished();
        if (*finished_ != 0.0)
            localTurns_->pushTurn({}, nullptr);
    }
    gameId_ = info.id();
    if (info.tplId() == tplId_)
        onGraphicsReady();
    else
        init(info.tplId());

    const auto& templates = World::instance().getDiceTpls();
    const auto tpl = templates.find(tplId_);
    if (info.started()) {
        started_ = info.started();
        if (*started_ > 0.0)
            Updater::instance()->addListener(Evt::Update, this);
        if (tpl != templates.end() && !(countdown_.endTime > 0.0)) {
            endTime_ = *started_ + static_cast<double>(tpl->second.duration());
            countdown_.start(endTime_);
            countdown_.onTick = [this](int seconds) {
                if (window_ && window_->getTimeLabel())
                    window_->getTimeLabel()->setText(safeFormat("%s: %s", localizeText("До конца игры"),
                                                                formatTimeInterval(seconds, false, 2)));
            };
            countdown_.setOnFinish([] { closeModule("diceWindow"); });
        }
    }
    if (info.fund()) {
        fund_ = info.fund();
        if (window_)
            window_->setFundText(safeFormat("{money %i}", *fund_));
    }
    if (!info.players())
        return;
    if (hasPlayers_ && !players_.empty()) {
        for (const auto& incoming : *info.players())
            for (auto& stored : players_) {
                if (stored.second.nick() != incoming.second.nick())
                    continue;
                stored.second.setWinner(incoming.second.getWinner());
                stored.second.setLooser(incoming.second.getLooser());
                if (!isLocalPlayer(stored.second))
                    continue;
                if (incoming.second.getWinner())
                    updateRollButton(false);
                if (finished_ && *finished_ != 0.0 && !incoming.second.getNextRollDices()) {
                    closeModule("diceWindow");
                    return;
                }
            }
        return;
    }
    players_.clear();
    for (const auto& incoming : *info.players())
        players_.emplace(incoming.first, incoming.second);
    hasPlayers_ = true;
    for (auto& player : players_) {
        const bool listed = std::any_of(scoreLines_.begin(), scoreLines_.end(), [&](const auto& line) {
            return line.second && line.second->nick() == player.second.nick();
        });
        if (!listed)
            addScoreLine(player.second);
    }
}

void DiceController::addScoreLine(DicePlayer& player)
{
    auto line = GUIDiceScoreFrame::create(player.nick());
    scoreLines_.emplace_front(line, &player);
    if (window_ && window_->getScoreList())
        window_->getScoreList()->addWidget(line, 0, 0.0f);
}

void DiceController::init(int32_t tplId)
{
    tplId_ = tplId;
    const auto& templates = World::instance().getDiceTpls();
    const auto tpl = templates.find(tplId);
    if (tpl != templates.end()) {
        if (window_)
            window_->setSuperTitle(tpl->second.title());
        maxRoundScore_ = tpl->second.maxRoundScore();
    }
    bool ranAtOnce = false;
    std::weak_ptr<DiceController> weak = weak_from_this();
    loader_->setOnLoaded([this, weak, &ranAtOnce] {
        ranAtOnce = true;
        if (weak.lock())
            onGraphicsReady();
    });
    const bool pending = loader_->load(buildSwfUrl(kMovie));
    // Later completions run from the tick; the flag above lives only now.
    loader_->setOnLoaded([this, weak] {
        if (weak.lock())
            onGraphicsReady();
    });
    if (!pending && !ranAtOnce)
        onGraphicsReady();
    Model::instance()->addListener(Evt::DiceRollInfo, this);
}

void DiceController::onGraphicsReady()
{
    // The movie's symbols become drawn nodes of the stage once the movie
    // player exists; until then the nodes only carry the dice state.
    stage_->removeAllChildren();
    nodes_.clear();
    auto bg = cocos2d::CCNode::create();
    nodes_["bg"] = bg;
    stage_->addChild(bg, 0.0f);
    for (int32_t n = 1; n <= 6; ++n) {
        auto die = cocos2d::CCNode::create();
        die->setVisible(false);
        nodes_[safeFormat("d%d", n)] = die;
        stage_->addChild(die, static_cast<float>(n));
    }
    dieValues_.fill(0);
    if (window_)
        window_->placePanels();
    updateRollButton(true);
    if (!window_)
        return;
    const bool running = started_ && (!finished_ || *finished_ == 0.0);
    if (!window_->isOpen() && running) {
        window_->open();
        return;
    }
    closeModule("diceWindow");
    window_->getRollPanel()->setVisible(false);
    resetGame();
    nodes_.clear();
    loader_->setOnLoaded(nullptr);
    localTurns_->clear();
    otherTurns_->clear();
    endTime_ = 0.0;
    countdown_.endTime = 0.0;
    countdown_.secondsShown = 0;
    stage_->removeAllChildren();
    scoreLines_.clear();
}

void DiceController::updateRollButton(bool show)
{
    for (const auto& player : players_) {
        if (!isLocalPlayer(player.second))
            continue;
        if (player.second.getWinner() || player.second.getLooser())
            show = false;
        else if (maxRoundScore_ != 0 && player.second.getScore() >= maxRoundScore_)
            show = false;
        break;
    }
    if (window_ && window_->getRollPanel())
        window_->getRollPanel()->setVisible(show);
}

void DiceController::resetGame()
{
    gameId_ = 0;
    tplId_ = 0;
    started_.reset();
    finished_.reset();
    fund_.reset();
    // The turns and lines point into the players: they go together.
    localTurns_->clear();
    otherTurns_->clear();
    for (const auto& line : scoreLines_)
        if (line.first && line.first->getParentFrame())
            line.first->getParentFrame()->removeWidget(line.first, false);
    scoreLines_.clear();
    players_.clear();
    hasPlayers_ = false;
    Updater::instance()->removeListener(Evt::Update, this);
}

void DiceController::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    (void)sender;
    if (code == Evt::DiceRollInfo) {
        onRoll(params);
        return;
    }
    if (code != Evt::Update)
        return;
    loader_->update();
    if (!nodes_.empty()) {
        for (DiceTurnsController* side : {localTurns_.get(), otherTurns_.get()}) {
            if (!side->getQueue().empty() && !(side->getTimer().endTime > 0.0))
                side->playFront();
            side->update();
        }
    }
    for (const auto& node : nodes_)
        node.second->updateTree(1.0f);
    countdownTimerUpdate(countdown_);
}

void DiceController::onRoll(const EventParams& params)
{
    const std::string nick = getAnyValue<std::string>(params, "nick", std::string());
    // A roll without its dice has nothing to show.
    const auto* dice = findAnyValue<AmfLongMap<int32_t>>(params, "roll");
    if (!dice)
        return;
    for (auto& player : players_) {
        if (player.second.nick() != nick)
            continue;
        player.second.setScore(getAnyValue<int32_t>(params, "score", 0));
        player.second.setLooser(getAnyValue<bool>(params, "looser", false));
        std::vector<int32_t> values;
        for (const auto& value : *dice)
            values.push_back(value.second);
        (isLocalPlayer(player.second) ? localTurns_ : otherTurns_)->pushTurn(std::move(values), &player.second);
        return;
    }
}

void DiceController::showDice(bool localSide, const std::vector<int32_t>& values)
{
    std::vector<int32_t> free = localSide ? std::vector<int32_t>{1, 2, 3} : std::vector<int32_t>{4, 5, 6};
    for (int32_t die : free) {
        dieValues_[static_cast<size_t>(die - 1)] = 0;
        const auto node = nodes_.find(safeFormat("d%d", die));
        if (node != nodes_.end())
            node->second->setVisible(false);
    }
    for (int32_t value : values) {
        if (free.empty())
            break;
        // Each value lands on a die of the side picked at random.
        const size_t pick = static_cast<size_t>(std::rand()) % free.size();
        const int32_t die = free[pick];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        dieValues_[static_cast<size_t>(die - 1)] = value;
        const auto node = nodes_.find(safeFormat("d%d", die));
        if (node != nodes_.end())
            node->second->setVisible(true);
    }
}

void DiceController::highlightPlayer(const DicePlayer* player)
{
    for (const auto& line : scoreLines_)
        if (line.second == player && line.first)
            line.first->startHighlight();
}

void DiceController::sortScoreLines()
{
    // Stable: equal scores keep their order; the highest ends on top.
    std::vector<std::pair<std::shared_ptr<GUIDiceScoreFrame>, DicePlayer*>> lines(scoreLines_.begin(),
                                                                                   scoreLines_.end());
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        const int32_t sa = a.second ? a.second->getScore() : 0;
        const int32_t sb = b.second ? b.second->getScore() : 0;
        return sa < sb;
    });
    scoreLines_.assign(lines.begin(), lines.end());
    if (!window_ || !window_->getScoreList())
        return;
    window_->getScoreList()->removeAllWidgets(false);
    for (const auto& line : scoreLines_)
        window_->getScoreList()->addWidget(line.first, 0, 0.0f);
}

void DiceController::turnFinished(bool localSide, const DiceTurn& turn)
{
    if (localSide)
        updateRollButton(true);
    if (turn.player) {
        for (const auto& line : scoreLines_)
            if (line.second == turn.player && line.first)
                line.first->setScore(turn.player->getScore());
        sortScoreLines();
        if (isLocalPlayer(*turn.player) && turn.player->getLooser() && window_)
            window_->showLoss();
    }
    if (finished_ && *finished_ != 0.0 && localTurns_->getQueue().empty() && otherTurns_->getQueue().empty())
        closeModule("diceWindow");
}
