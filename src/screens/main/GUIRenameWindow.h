#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;
class GUIRichTextEdit;

// The window ("renameWindow") in which the player gives something a new
// name. Its content exists only while it is open.
class GUIRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRenameWindow> create();

    GUIRenameWindow();
    ~GUIRenameWindow() override;

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Stores the current name and what to do with a new one, then opens.
    void openWithData(const std::string& currentName, const std::string& title,
                      std::function<void(const std::string&)> onRename);

    // The entered name (UTF-8); empty while closed.
    std::string getEnteredName() const;
    void setEnteredName(const std::string& name);

    const std::shared_ptr<GUIFrameButton>& getRenameButton() const { return renameButton_; }
    const std::shared_ptr<GUIFrameButton>& getCancelButton() const { return cancelButton_; }
    const std::shared_ptr<GUIRichTextEdit>& getNameField() const { return nameField_; }
    const GUIFramePtr& getContent() const { return content_; }

private:
    void dropContent();

    std::function<void(const std::string&)> onRename_;
    std::shared_ptr<GUILabel> promptLabel_;
    std::shared_ptr<GUIRichTextEdit> nameField_;
    GUIFramePtr buttonRow_;
    std::shared_ptr<GUIFrameButton> renameButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
    GUIFramePtr content_;
    std::wstring currentName_;
};
