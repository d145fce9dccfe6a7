#include "features/misc/GUIMentors.h"

#include "app/Locale.h"

std::shared_ptr<GUIMentors> GUIMentors::create()
{
    auto widget = std::make_shared<GUIMentors>();
    widget->init_construct();
    return widget;
}

GUIMentors::GUIMentors() : GUIWindow2("mentors", 2, 0)
{
    setSuperTitle(localizeText("Хранители мудрости"));
    setHelpButtonVisible(false);
}
