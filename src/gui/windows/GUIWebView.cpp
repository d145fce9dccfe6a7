#include "gui/windows/GUIWebView.h"

Detail::GUIWebViewBase::~GUIWebViewBase() = default;

GUIWebView::~GUIWebView()
{
    platformHandle_ = nullptr;
}
