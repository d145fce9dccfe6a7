#pragma once

#include "data/LoadViewInterface.h"
#include "screens/login/PageBase.h"

#include <cstdint>
#include <memory>
#include <string>

class GUIListPanel;
class GUILabel;
class GUISimpleGear;

namespace Modules {
namespace Login {
namespace Page {
namespace Loading {

// The page of the start-up load: one row per step (the running one orange
// with its progress, the finished ones olive), the newest in view, a gear,
// and for a step that may be cut short a recommendation with a button that
// postpones the remaining downloads.
class Frame : public PageBase, public LoadViewInterface {
public:
    static std::shared_ptr<Frame> create(Detail::FrameBase* frameBase, const std::string& title);

    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void addItemFrame(const std::string& name, uint64_t count, const boost::optional<uint64_t>& byteSize,
                      bool confirm, const boost::optional<std::string>& message,
                      const boost::optional<std::string>& buttonText) override;
    void updateItemProgress(uint64_t current, const boost::optional<uint64_t>& currentBytes) override;
    void fitToPageArea() override;

    // "3/17", or with a byte size "1.50 kb/3.00 gb".
    static std::string progressText(uint64_t current, const boost::optional<uint64_t>& currentBytes, uint64_t total,
                                    const boost::optional<uint64_t>& totalBytes);
    // Hides the message area and queues Evt::SkipLoadStep for the next frame.
    void postpone();

    std::shared_ptr<GUIFrame> messageArea;
    std::shared_ptr<GUIListPanel> itemsList;
    std::shared_ptr<GUILabel> currentNameLabel;
    std::shared_ptr<GUILabel> currentProgressLabel;
    std::shared_ptr<GUISimpleGear> gear;
    uint64_t currentTotal = 0;
    boost::optional<uint64_t> currentTotalBytes;
    std::string currentName;

private:
    void build();
};

} // namespace Loading
} // namespace Page
} // namespace Login
} // namespace Modules
