#pragma once

#include <string>

// One step of a tutorial's module parameters: which widget starts it, what it
// targets and does, in which module and state, and after what delay.
class ModuleAction {
public:
    const std::string& getInitial() const { return initial_; }
    void setInitial(const std::string& v) { initial_ = v; }
    const std::string& getTarget() const { return target_; }
    void setTarget(const std::string& v) { target_ = v; }
    const std::string& getAction() const { return action_; }
    void setAction(const std::string& v) { action_ = v; }
    const std::string& getModule() const { return module_; }
    void setModule(const std::string& v) { module_ = v; }
    const std::string& getState() const { return state_; }
    void setState(const std::string& v) { state_ = v; }
    // Seconds.
    float getDelay() const { return delay_; }
    void setDelay(float v) { delay_ = v; }

private:
    std::string initial_;
    std::string target_;
    std::string action_;
    std::string module_;
    std::string state_;
    float delay_ = 0.0f;
};
