#pragma once

#include "gui/buttons/ButtonMixins.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/PageBase.h"

#include <functional>
#include <memory>
#include <string>

class GUILazySprite;

namespace Modules {
namespace Login {

// The pictures of the factions and genders (empty for any other code).
const std::string& kindUnselectedImage(Kind kind);
const std::string& kindSelectedImage(Kind kind);
const std::string& genderUnselectedImage(Gender gender);
const std::string& genderSelectedImage(Gender gender);
// The gender captions of this page: "мужчина", "женщина" (empty otherwise).
const std::string& genderName(Gender gender);

namespace Page {
namespace KindSelect {

// A picture that is selected or not: the selected picture shows exactly
// while the widget is selected, the other one otherwise.
template <class T>
class SelectableFrame : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    using ImageFunction = std::function<const std::string&(T)>;

    SelectableFrame(T value, ImageFunction unselectedImage, ImageFunction selectedImage);

    void setSelected(bool selected) override;
    virtual void updateSelectionView();

    T getValue() const { return value_; }
    const std::shared_ptr<GUILazySprite>& getSelectedImage() const { return selectedImage_; }
    const std::shared_ptr<GUILazySprite>& getUnselectedImage() const { return unselectedImage_; }

protected:
    T value_;
    ImageFunction unselectedImageFunction_;
    ImageFunction selectedImageFunction_;
    std::shared_ptr<GUILazySprite> selectedImage_;
    std::shared_ptr<GUILazySprite> unselectedImage_;
};

class KindFrame final : public SelectableFrame<Kind> {
public:
    explicit KindFrame(Kind kind);
};

class GenderFrame final : public SelectableFrame<Gender> {
public:
    explicit GenderFrame(Gender gender);
};

// The faction and the gender of a new character, chosen by clicking their
// pictures; the page opens with a random choice of each. "Далее" stores both
// in the controller and goes on (a guest character, or the name page).
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setupWidgets();
    void selectKind(const std::shared_ptr<KindFrame>& frame);
    void selectGender(const std::shared_ptr<GenderFrame>& frame);
    void confirm();

    const GUIFramePtr& getKindsRow() const { return kindsRow_; }
    const GUIFramePtr& getGendersRow() const { return gendersRow_; }
    const std::shared_ptr<KindFrame>& getSelectedKind() const { return selectedKind_; }
    const std::shared_ptr<GenderFrame>& getSelectedGender() const { return selectedGender_; }
    const GUIFramePtr& getFiller() const { return filler_; }
    const GUIFramePtr& getKindBlock() const { return kindBlock_; }
    const GUIFramePtr& getGenderBlock() const { return genderBlock_; }

private:
    GUIFramePtr kindsRow_;
    GUIFramePtr gendersRow_;
    std::shared_ptr<KindFrame> selectedKind_;
    std::shared_ptr<GenderFrame> selectedGender_;
    GUIFramePtr filler_;
    GUIFramePtr kindBlock_;
    GUIFramePtr genderBlock_;
};

} // namespace KindSelect
} // namespace Page
} // namespace Login
} // namespace Modules
