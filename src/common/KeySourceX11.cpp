#include "common/KeySource.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace torvane {
namespace {

// The key a keysym of the keyboard's first level stands for; 0 for keys no hotkey uses.
KeyId keyIdOf(KeySym sym) {
    if (sym >= XK_F1 && sym <= XK_F24) return keys::kF1 + static_cast<KeyId>(sym - XK_F1);
    if (sym >= XK_a && sym <= XK_z) return static_cast<KeyId>(sym - XK_a + 'A');
    if (sym >= XK_space && sym <= XK_asciitilde) return static_cast<KeyId>(sym);
    static constexpr std::array<std::pair<KeySym, KeyId>, 27> kNamed{{
        {XK_Control_L, keys::kControl}, {XK_Control_R, keys::kControl}, {XK_Shift_L, keys::kShift},
        {XK_Shift_R, keys::kShift},     {XK_Alt_L, keys::kAlt},         {XK_Alt_R, keys::kAlt},
        {XK_Meta_L, keys::kAlt},        {XK_Meta_R, keys::kAlt},        {XK_Super_L, keys::kMeta},
        {XK_Super_R, keys::kMeta},      {XK_Escape, keys::kEscape},     {XK_Tab, keys::kTab},
        {XK_BackSpace, keys::kBackspace}, {XK_Return, keys::kReturn},   {XK_KP_Enter, keys::kEnter},
        {XK_Insert, keys::kInsert},     {XK_Delete, keys::kDelete},     {XK_Pause, keys::kPause},
        {XK_Home, keys::kHome},         {XK_End, keys::kEnd},           {XK_Left, keys::kLeft},
        {XK_Up, keys::kUp},             {XK_Right, keys::kRight},       {XK_Down, keys::kDown},
        {XK_Prior, keys::kPageUp},      {XK_Next, keys::kPageDown},     {XK_KP_Insert, keys::kInsert},
    }};
    for (const auto& [named, key] : kNamed)
        if (named == sym) return key;
    return 0;
}

// XInput2 raw key events (XI 2.2) selected on the root window of a connection of its own:
// the server sends them for every key of every keyboard, even while another client grabs
// the keyboard, and they take nothing from the client that has it. Keysyms come from the
// keyboard's first level, so Shift+1 is the key 1 with Shift held, as the combination says.
class X11KeySource final : public KeySource {
public:
    X11KeySource() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return;
        int event = 0;
        int error = 0;
        int major = 2;
        int minor = 2;
        if (!XQueryExtension(display_, "XInputExtension", &opcode_, &event, &error) ||
            XIQueryVersion(display_, &major, &minor) != Success || major * 100 + minor < 202) {
            XCloseDisplay(display_);
            display_ = nullptr;
            return;
        }
        std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
        XISetMask(bits.data(), XI_RawKeyPress);
        XISetMask(bits.data(), XI_RawKeyRelease);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
        XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
        XFlush(display_);
    }
    ~X11KeySource() override {
        if (display_) XCloseDisplay(display_);
    }
    X11KeySource(const X11KeySource&) = delete;
    X11KeySource& operator=(const X11KeySource&) = delete;

    bool works() const override { return display_ != nullptr; }
    int readableFd() const override { return display_ ? ConnectionNumber(display_) : -1; }
    void watch(const std::vector<KeyId>&) override {}

    void poll(std::vector<KeyEvent>& events) override {
        if (!display_) return;
        // Looking up a keysym may read further events into the queue: drain until empty.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            XGenericEventCookie& cookie = event.xcookie;
            if (cookie.type != GenericEvent || cookie.extension != opcode_ || !XGetEventData(display_, &cookie))
                continue;
            const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
            if (!(raw->flags & XIKeyRepeat)) {
                const auto code = static_cast<KeyCode>(raw->detail);
                events.push_back({code, keyIdOf(XkbKeycodeToKeysym(display_, code, 0, 0)),
                                  cookie.evtype == XI_RawKeyPress});
            }
            XFreeEventData(display_, &cookie);
        }
    }

private:
    Display* display_ = nullptr;
    int opcode_ = 0;
};

}  // namespace

std::unique_ptr<KeySource> makeSystemKeySource() { return std::make_unique<X11KeySource>(); }

}  // namespace torvane
