#pragma once

#include "core/Amf.h"
#include "fight/BaseCmd.h"

#include <cstdint>

// A request to the game server. It sends itself when it starts and waits in
// the scheduler under the seq the send path gave it; the reply completes it
// (success) or faults it. A request the send path refuses faults at once.
class ServCmd : public BaseCmd {
public:
    // request: the object to send; its "cmd" is the command's name.
    explicit ServCmd(const core::Amf& request);
    ~ServCmd() override;

    void start() override;
    void complete() override;
    // The request failed: its record, then the base completion (events 56
    // and 57). Subclasses undo what they prepared, then call this.
    virtual void fault();

    int32_t getSeq() const { return seq; }
    const core::Amf& getRequest() const { return request; }

protected:
    // "-seq=N" of the two request records.
    std::string seqText() const;

    // 0 until the start; then the seq the send path returned (-1: refused).
    int32_t seq = 0;
    core::Amf request;
};
