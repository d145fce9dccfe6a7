#include "features/misc/LogWindow.h"

#include "app/LogRecord.h"
#include "features/misc/LogRecordsProvider.h"
#include "gui/text/GUILabel.h"

namespace log_window_detail {

// One listed line stays short: a record's text may be tens of kilobytes.
constexpr size_t kLineBytes = 240;

void appendCapped(std::string& out, const std::string& text)
{
    if (text.size() <= kLineBytes) {
        out += text;
        return;
    }
    size_t end = kLineBytes;
    // Never cut inside a UTF-8 sequence.
    while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80)
        --end;
    out.append(text, 0, end);
    out += "...";
}

} // namespace log_window_detail

namespace Modules {
namespace Log {

std::shared_ptr<Window> Window::create(int32_t width, int32_t height, std::shared_ptr<LogRecordsProvider> records)
{
    auto window = std::make_shared<Window>(width, height, std::move(records));
    window->init_construct();
    return window;
}

Window::Window(int32_t width, int32_t height, std::shared_ptr<LogRecordsProvider> records)
    : records_(std::move(records))
{
    setSize(width, height);
    setHidden(true);
}

Window::~Window() = default;

void Window::setShown(bool shown)
{
    shown_ = shown;
    setHidden(!shown);
    if (shown)
        refresh();
}

void Window::refresh()
{
    listed_.clear();
    if (records_) {
        const auto& all = records_->records();
        const size_t first = all.size() > ShownRecords ? all.size() - ShownRecords : 0;
        for (size_t i = first; i < all.size(); ++i) {
            const auto& record = all[i];
            if (!record)
                continue;
            std::string line;
            if (record->title)
                line = *record->title + " ";
            line += record->bodyText();
            log_window_detail::appendCapped(listed_, line);
            listed_ += '\n';
        }
    }
    if (!list_) {
        list_ = GUILabel::create(listed_, "static/data/font/normal.fnt", getWidth());
        if (list_)
            addWidget(list_);
    } else {
        list_->setText(listed_);
    }
    if (list_)
        list_->setPosition(0, getHeight(), WidgetAlign::Left | WidgetAlign::Top);
}

void Window::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ToggleLogWindow) {
        setShown(!shown_);
        return;
    }
    if (code == Evt::LogRecord) {
        if (shown_)
            refresh();
        return;
    }
    GUIFrame::onEvent(code, sender, params);
}

bool Window::onTouchBegan(const cocos2d::CCTouchSet&) { return shown_; }
bool Window::onTouchMoved(const cocos2d::CCTouchSet&) { return shown_; }
bool Window::onTouchEnded(const cocos2d::CCTouchSet&) { return shown_; }
bool Window::onMouseMoved(const cocos2d::CCTouchPtr&) { return shown_; }
bool Window::onMouseWheel(const cocos2d::CCTouchPtr&) { return shown_; }

} // namespace Log
} // namespace Modules
