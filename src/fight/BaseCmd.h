#pragma once

#include <memory>

// A fight command that runs over several frames: started, then advanced by
// the frame step until it completes by itself, by request or at its time-out.
class BaseCmd {
public:
    // A time-out of 0 or less never ends the command by time.
    explicit BaseCmd(float timeout = 0.0f) : timeout_(timeout) {}
    virtual ~BaseCmd() = default;

    void start() { started_ = true; }
    // Asks the command to complete at its next update.
    void requestCompletion() { completionRequested_ = true; }
    // Advances a started, not completed command by dt seconds.
    virtual void update(float dt);
    void complete() { completed_ = true; }

    bool isStarted() const { return started_; }
    bool isCompleted() const { return completed_; }
    float elapsed() const { return elapsed_; }

private:
    float timeout_;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool completed_ = false;
    bool completionRequested_ = false;
};

using BaseCmdPtr = std::shared_ptr<BaseCmd>;
