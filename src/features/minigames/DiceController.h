#pragma once

#include "core/EventListener.h"
#include "data/DicePlayer.h"
#include "resources/CountdownTimer.h"

#include <boost/optional.hpp>

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

class DiceInfo;
struct DiceTurn;
class DiceTurnsController;
class GUIDiceScoreFrame;
class GUIDiceWnd;
class TSWFLoader;
namespace cocos2d {
class CCNode;
}

// Runs the dice game in its window: keeps the client's copy of the game,
// loads the dice movie, queues the announced rolls per side and shows them,
// keeps the players' score lines and counts the game time down.
class DiceController : public EventListener, public std::enable_shared_from_this<DiceController> {
public:
    static constexpr const char* kMovie = "modules/graphics/dice_graphics.swf";

    explicit DiceController(GUIDiceWnd* window);
    ~DiceController() override;

    // Merges a game announcement into the game and its view.
    void updateInfo(const DiceInfo& info);
    // Evt::Update (the tick) and Evt::DiceRollInfo.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    // The dice movie is there: builds the scene and opens the window for a
    // running game, or closes it and forgets the game.
    void onGraphicsReady();
    // The roll panel, unless the local player has won, lost or reached the
    // round limit.
    void updateRollButton(bool show);
    void resetGame();

    // The game record: the last known template, times, fund and players.
    int32_t getTplId() const { return tplId_; }
    const boost::optional<double>& getStarted() const { return started_; }
    const boost::optional<double>& getFinished() const { return finished_; }
    const boost::optional<int32_t>& getFund() const { return fund_; }
    const std::map<int32_t, DicePlayer>& getPlayers() const { return players_; }
    bool hasPlayers() const { return hasPlayers_; }
    int32_t getMaxRoundScore() const { return maxRoundScore_; }
    double getEndTime() const { return endTime_; }
    CountdownTimer& getCountdown() { return countdown_; }
    TSWFLoader& getLoader() { return *loader_; }
    DiceTurnsController& getLocalTurns() { return *localTurns_; }
    DiceTurnsController& getOtherTurns() { return *otherTurns_; }
    const std::list<std::pair<std::shared_ptr<GUIDiceScoreFrame>, DicePlayer*>>& getScoreLines() const
    {
        return scoreLines_;
    }
    // The movie's nodes by name ("bg", "d1" to "d6"); empty until the movie
    // is ready.
    const std::map<std::string, std::shared_ptr<cocos2d::CCNode>>& getNodes() const { return nodes_; }
    // The value a die shows (0: hidden), dice 1 to 6.
    int32_t getDieValue(int32_t die) const;

    // Used by the turn players.
    GUIDiceWnd* getWindow() const { return window_; }
    void showDice(bool localSide, const std::vector<int32_t>& values);
    void highlightPlayer(const DicePlayer* player);
    void turnFinished(bool localSide, const DiceTurn& turn);
    bool isLocalPlayer(const DicePlayer& player) const;

private:
    void init(int32_t tplId);
    void addScoreLine(DicePlayer& player);
    void sortScoreLines();
    void closeWindow();
    void onRoll(const EventParams& params);

    std::unique_ptr<TSWFLoader> loader_;
    int32_t tplId_ = 0;
    int32_t gameId_ = 0;
    boost::optional<double> started_;
    boost::optional<double> finished_;
    boost::optional<int32_t> fund_;
    std::map<int32_t, DicePlayer> players_;
    bool hasPlayers_ = false;
    GUIDiceWnd* window_;
    std::map<std::string, std::shared_ptr<cocos2d::CCNode>> nodes_;
    std::shared_ptr<cocos2d::CCNode> stage_;
    std::shared_ptr<DiceTurnsController> localTurns_;
    std::shared_ptr<DiceTurnsController> otherTurns_;
    std::list<std::pair<std::shared_ptr<GUIDiceScoreFrame>, DicePlayer*>> scoreLines_;
    double endTime_ = 0.0;
    CountdownTimer countdown_;
    int32_t maxRoundScore_ = 0;
    std::array<int32_t, 6> dieValues_{};
};
