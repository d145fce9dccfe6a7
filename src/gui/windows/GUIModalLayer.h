#pragma once

class GUIFrame;
class GUIWidget;

// The modal layer of the main window: the front-most open widget of a
// separate layer (an alert, a question, a dialog over a dimmed screen).
// Clicks stop at it; the input translation sends it the keys too, so no key
// reaches the pages, hot keys or fields beneath it.
class GUIModalLayer {
public:
    // The front-most open, shown, touch-taking widget of a separate layer
    // among the frame's descendants, searched front to back as touches are;
    // null when none.
    static GUIWidget* find(GUIFrame& root);
    // Whether the widget is the layer or lies inside it.
    static bool contains(const GUIWidget& layer, const GUIWidget& widget);

    // Return released on the layer: an alert's one button when it has one
    // (check boxes do not count), else what Escape does.
    static void pressReturn(GUIWidget& layer);
    // Escape released on the layer: a window clicks its close button when
    // that shows (a window without one waits for its own buttons); the number
    // pad closes as its close key does; other layers ignore it.
    static void pressEscape(GUIWidget& layer);
};
