// Host layer over SDL2 and the system OpenGL. See host.h.
//
// Sections: state, video and display modes, window and context, events and
// keys, the mouse's press, clock, message box, folders, test hooks.
#include "host.h"
#include "host_internal.h"
#include "host_test.h"

#include <SDL.h>
#include <GL/gl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

// ---- state ---------------------------------------------------------------

static int video_up = 0;
static SDL_Window* window = nullptr;
static SDL_GLContext context = nullptr;
static host_mode wanted = {0, 0, 0};
static int wanted_set = 0;
static int paint_owed = 0;          // one paint after the window is shown
static int last_shift = 0;
// Characters typed: what the text input gave for the last key, taken one by one.
static unsigned char typed[SDL_TEXTINPUTEVENT_TEXT_SIZE];
static int typed_count = 0, typed_next = 0;
static int typed_repeat = 0;          // they come from a key held down
static int typed_on_keypad = 0;       // they come from a keypad key, whose code came first
static int text_of_key_dropped = 0;   // the key-down just taken came as a key code, or not at all
// The key-down the next text comes from, as it was pressed.
static struct {
    int shift;          // Shift held
    int caps;           // Caps Lock on
    int right_alt;      // right Alt held: AltGr, or a plain Alt on some layouts
    int key;            // the key's own character (SDL's name for it)
    int keypad;         // a keypad key: its code comes, then what it typed
    int repeat;         // the display repeats the key: it is held
    int text_next;      // the last event was this key-down: the next text is what it typed
} typing;
static char renderer_copy[256];
// Frame pacing (host_swap).
static struct {
    int on;                 // swaps are paced: never in the test builds unless a test asks
    int vsync;              // the driver took the swap interval
    double period_us;       // the display's refresh period
    int started;            // a frame has been let go since pacing began
    double let_go_us;       // when the last one was
} pacing;

#ifdef HOST_TESTING
// A scripted event, or a display event a test fed (taken as the display's own).
struct test_event {
    host_event e;
    int from_display;
    SDL_Event display;
};
static const int test_events_max = 4096;
static test_event test_events[test_events_max];
static int test_events_head = 0, test_events_tail = 0;
static int test_display_through = 0;   // the display's own events are taken too
static struct {
    unsigned buttons;       // the buttons the pointer holds, as the test says
    int x, y;               // its place in the window; off it when either is negative
} test_pointer;
static int test_clock_on = 0;
static unsigned test_clock_now = 0, test_clock_step = 0;
static int test_boxes = 0;
static char test_box_text[2048];
static char test_program_dir[400];
static char test_config_dir[400];
static char test_renderer[256];
static int test_renderer_on = 0;
static unsigned char shown[2048 * 2048 * 3];
static int shown_w = 0, shown_h = 0;
#endif

// ---- video and display modes ---------------------------------------------

int host_init(void)
{
    if (video_up) return 1;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 0;
    SDL_StartTextInput();       // characters come as the layout types them
    video_up = 1;
    return 1;
}

void host_shutdown(void)
{
    host_window_close();
    if (video_up) SDL_Quit();
    video_up = 0;
}

int host_display_current(host_mode* m)
{
    if (!host_init()) return 0;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) != 0) return 0;
    m->w = dm.w;
    m->h = dm.h;
    m->bpp = SDL_BITSPERPIXEL(dm.format);
    return 1;
}

int host_display_largest(host_mode* m)
{
    if (!host_init()) return 0;
    int best = 0;
    m->w = m->h = m->bpp = 0;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; i++) {
        SDL_DisplayMode dm;
        if (SDL_GetDisplayMode(0, i, &dm) != 0) continue;
        if ((long)dm.w * dm.h > (long)m->w * m->h) {
            m->w = dm.w;
            m->h = dm.h;
            m->bpp = SDL_BITSPERPIXEL(dm.format);
            best = 1;
        }
    }
    if (!best) {
        host_mode cur;
        if (!host_display_current(&cur)) return 0;
        *m = cur;
    }
    return 1;
}

int host_display_set(const host_mode* m)
{
    host_mode big;
    if (m->w <= 0 || m->h <= 0) return 0;
    if (!host_display_largest(&big)) return 0;
    if (m->w > big.w || m->h > big.h) return 0;
    wanted = *m;
    wanted_set = 1;
    return 1;
}

void host_display_restore(void)
{
    // Leaving full screen gives the desktop its own mode back.
    if (window) SDL_SetWindowFullscreen(window, 0);
    wanted_set = 0;
}

// ---- window and context --------------------------------------------------

// Paces the swaps for a display of hz frames a second (0 when it does not say).
static void pace_frames(int on, int hz, int vsync)
{
    pacing.on = on;
    pacing.vsync = vsync;
    pacing.period_us = 1e6 / (hz > 0 ? hz : 60);
    pacing.started = 0;
}

static int listed_mode(int w, int h, SDL_DisplayMode* out)
{
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; i++) {
        SDL_DisplayMode dm;
        if (SDL_GetDisplayMode(0, i, &dm) != 0) continue;
        if (dm.w == w && dm.h == h) {
            *out = dm;
            return 1;
        }
    }
    return 0;
}

int host_window_open(const char* title, int w, int h, int colour_bits, int depth_bits)
{
    if (!host_init()) return 1;
    SDL_GL_ResetAttributes();
    int r = colour_bits >= 24 ? 8 : 5, g = colour_bits >= 24 ? 8 : 6, b = r;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, r);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, g);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, b);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
    SDL_DisplayMode mode;
    host_mode desk;
    int full = 0;
    // Full screen only where the display lists that size and it is not
    // already the desktop's (then a borderless window covers it the same).
    if (listed_mode(w, h, &mode) && host_display_current(&desk) && (desk.w != w || desk.h != h))
        full = 1;
    if (full) flags |= SDL_WINDOW_FULLSCREEN;
    window = SDL_CreateWindow(title, 0, 0, w, h, flags);
    if (!window) return 1;
    if (full) SDL_SetWindowDisplayMode(window, &mode);
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        window = nullptr;
        return 2;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
        return 3;
    }
#ifdef HOST_TESTING
    SDL_GL_SetSwapInterval(0);
#else
    SDL_DisplayMode shown;
    int hz = full ? mode.refresh_rate : 0;
    if (!full && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &shown) == 0) hz = shown.refresh_rate;
    pace_frames(1, hz, SDL_GL_SetSwapInterval(1) == 0);
#endif
    paint_owed = 1;
    return 0;
}

void host_window_close(void)
{
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    paint_owed = 0;
}

int host_window_is_open(void) { return window != nullptr; }

static double clock_us(void)
{
#ifdef HOST_TESTING
    if (test_clock_on) return host_ticks_ms() * 1000.0;
#endif
    return (double)SDL_GetPerformanceCounter() * 1e6 / (double)SDL_GetPerformanceFrequency();
}

static void wait_us(double us)
{
#ifdef HOST_TESTING
    // The virtual clock sleeps in whole milliseconds.
    if (test_clock_on) {
        host_sleep_ms((unsigned)(us / 1000 + 0.5));
        return;
    }
#endif
    long long ns = (long long)(us * 1000);
    timespec t = {(time_t)(ns / 1000000000), (long)(ns % 1000000000)};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// How long a frame waits before it is let go: nothing where vsync held it
// (its swap waited a good part of the period) or where it took the period
// already, else the rest of the period. With vsync taken, a frame near the
// period goes at once too: its wait for the display may sit elsewhere, and
// a short sleep would miss the next refresh.
static double frame_wait_us(double swap_us, double frame_us)
{
    double period = pacing.period_us;
    if (pacing.vsync && (swap_us >= period / 4 || frame_us >= period * 7 / 8)) return 0;
    return frame_us >= 0 && frame_us < period ? period - frame_us : 0;
}

// Software renderers and virtual displays give no vsync: unpaced, a program
// idling on one picture would draw it hundreds of times a second.
void host_swap(void)
{
    if (!window) return;
#ifdef HOST_TESTING
    host_test_keep_shown();
#endif
    double asked = pacing.on ? clock_us() : 0;
    SDL_GL_SwapWindow(window);
    if (!pacing.on) return;
    double shown = clock_us();
    double wait = pacing.started ? frame_wait_us(shown - asked, shown - pacing.let_go_us) : 0;
    if (wait > 0) wait_us(wait);
    pacing.started = 1;
    pacing.let_go_us = shown + wait;
}

const char* host_gl_vendor(void)
{
    const GLubyte* s = context ? glGetString(GL_VENDOR) : nullptr;
    return s ? (const char*)s : "";
}

const char* host_gl_renderer(void)
{
#ifdef HOST_TESTING
    if (test_renderer_on) return test_renderer;
#endif
    const GLubyte* s = context ? glGetString(GL_RENDERER) : nullptr;
    snprintf(renderer_copy, sizeof renderer_copy, "%s", s ? (const char*)s : "");
    return renderer_copy;
}

void host_cursor_visible(int on)
{
    if (video_up) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

// ---- events and keys -----------------------------------------------------

// The keypad's keys by their place, whatever the layout names them: some
// layouts give its operators, or its digits with NumLock, a character's key
// code. 0 for a key off the keypad; -1 for a keypad key with no code the
// programs route by.
static int keypad_vk(SDL_Scancode s)
{
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return VK_NUMPAD1 + (s - SDL_SCANCODE_KP_1);
    switch (s) {
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    case SDL_SCANCODE_KP_EQUALS: case SDL_SCANCODE_KP_COMMA: case SDL_SCANCODE_KP_EQUALSAS400: return -1;
    default: break;
    }
    return s >= SDL_SCANCODE_KP_00 && s <= SDL_SCANCODE_KP_HEXADECIMAL ? -1 : 0;
}

// Layout-aware key codes to the virtual-key codes the programs route by; 0
// for a key the programs have no code for. A key of the layout's own
// characters (u umlaut, e acute) comes as its text, never as a code: held
// with Ctrl it types nothing and names no command, so it does not come.
static int vk_of(const SDL_Keysym& key)
{
    int pad = keypad_vk(key.scancode);
    if (pad) return pad > 0 ? pad : 0;
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    }
    return 0;
}

// The modifiers whose keys are the desktop's (the left Alt; Super, and
// Hyper and Meta where the display reports them as it): a key held with one
// is a shortcut the desktop did not take, and comes neither as a code nor as
// text. The right Alt is AltGr on the layouts that type with it.
static const int desktop_mods = KMOD_LALT | KMOD_GUI;

// 1 when the key's character comes as the text the layout typed for it: a
// key SDL names by a character (dead keys have names of their own; the
// keypad comes as its code first, keypad_types), unless Ctrl is held, when
// a key types none and comes as its code, if it has one, or a desktop
// modifier, when it does not come at all.
static int comes_as_text(const SDL_Keysym& k)
{
    int character = k.sym >= ' ' && k.sym != SDLK_DELETE && !(k.sym & SDLK_SCANCODE_MASK) && !keypad_vk(k.scancode);
    return character && !(k.mod & (KMOD_CTRL | desktop_mods));
}

// 1 when what a keypad key types comes after its code: the digits with
// NumLock, the operators always, as the layout types them; with Ctrl or a
// desktop modifier, nothing.
static int keypad_types(const SDL_Keysym& k)
{
    return keypad_vk(k.scancode) && !(k.mod & (KMOD_CTRL | desktop_mods));
}

// A letter in the case Shift alone gives it: Caps Lock must not turn one
// command into another. The capitals of sharp s and y diaeresis lie past
// Latin-1; their small letters stand for them.
static unsigned cased_by_shift(unsigned c, int shift)
{
    if (c == 0x1E9E) c = 0xDF;
    if (c == 0x178) c = 0xFF;
    int capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    int small = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    if (capital && !shift) return c + 0x20;
    if (small && shift) return c - 0x20;
    return c;
}

// The text input's characters as the programs' bytes (Windows-1252, which is
// Latin-1 from 0xA0 up): printable ASCII and 0xA0..0xFF. A character beyond
// has no byte there and is left out, as are malformed sequences. Text a key
// typed with Caps Lock has its letters cased by Shift.
static void take_text(const char* utf8, int of_key)
{
    typed_count = typed_next = 0;
    const unsigned char* p = (const unsigned char*)utf8;
    while (*p) {
        unsigned c = *p++;
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c >= 0x80 && !more) continue;
        if (more) c &= 0x3F >> more;
        for (; more && (*p & 0xC0) == 0x80; more--) c = (c << 6) | (*p++ & 0x3F);
        if (more) continue;
        if (of_key && typing.caps) c = cased_by_shift(c, typing.shift);
        if ((c >= ' ' && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) typed[typed_count++] = (unsigned char)c;
    }
    // A right Alt that typed the key's own character is a plain Alt, whose
    // keys never reach the programs; AltGr types another.
    if (of_key && typing.right_alt && typed_count == 1 &&
        cased_by_shift(typed[0], 0) == cased_by_shift((unsigned)typing.key, 0))
        typed_count = 0;
}

// The next character typed, as a key-down of it; 0 when none is left.
static int next_typed(host_event* e)
{
    if (typed_next >= typed_count) return 0;
    *e = host_event{};
    e->type = HE_KEYDOWN;
    e->vk = (typed_on_keypad ? vk_keypad_character : vk_character) + typed[typed_next++];
    e->shift = typing.shift;
    e->repeat = typed_repeat;
    return 1;
}

// Turns one SDL event into a host event; 0 when it means nothing to the programs.
static int translate(const SDL_Event& s, host_event* e)
{
    *e = host_event{};
    switch (s.type) {
    case SDL_QUIT:
        e->type = HE_CLOSE;
        return 1;
    case SDL_WINDOWEVENT:
        if (s.window.event == SDL_WINDOWEVENT_EXPOSED) {
            e->type = HE_PAINT;
            return 1;
        }
        if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
            e->type = HE_CLOSE;
            return 1;
        }
        return 0;
    case SDL_KEYDOWN: {
        // F10, Alt and the desktop's combinations are system keys that never
        // reach the programs; what AltGr types comes as text.
        if (s.key.keysym.sym == SDLK_F10 || (s.key.keysym.mod & (KMOD_ALT | desktop_mods))) return 0;
        if (comes_as_text(s.key.keysym)) return 0;
        int vk = vk_of(s.key.keysym);
        if (!vk) return 0;
        e->type = HE_KEYDOWN;
        e->vk = vk;
        e->shift = (s.key.keysym.mod & KMOD_SHIFT) ? 1 : 0;
        e->repeat = s.key.repeat ? 1 : 0;
        return 1;
    }
    case SDL_MOUSEMOTION:
        e->type = HE_MOUSEMOVE;
        e->x = s.motion.x;
        e->y = s.motion.y;
        return 1;
    default:
        return 0;
    }
}

// ---- the mouse's press ---------------------------------------------------
//
// A press the programs have ends with its release. A window hidden or
// losing the focus ends it as a release would: the display sends nothing
// to a hidden window, and a press left in hand would drag a lever or
// repeat a field's step on its own. The display's own record still has that
// button down, so it takes the next press for the old one and sends only
// its release: until the button has been seen up and then down again, the
// host asks the display for the buttons themselves, and gives that press
// its own press-down.

// Events made here wait their turn: a click always comes with the position
// it happened at, as a move first.
static host_event queued[3];
static int queued_count = 0, queued_next = 0;

static void queue_event(int type, int x, int y)
{
    if (queued_next >= queued_count) queued_count = queued_next = 0;
    if (queued_count >= (int)(sizeof queued / sizeof queued[0])) return;
    host_event& e = queued[queued_count++];
    e = host_event{};
    e.type = type;
    e.x = x;
    e.y = y;
}

static int next_queued(host_event* e)
{
    if (queued_next >= queued_count) return 0;
    *e = queued[queued_next++];
    return 1;
}

// Looks in a row that must find an ended press's buttons up before they
// count as let go: a release still on its way is never taken for one seen.
static const int looks_up_needed = 2;

static struct {
    unsigned held;      // the buttons whose press the programs have
    unsigned ended;     // pressed when the host ended the press: the display still takes them for down
    int seen_up;        // looks in a row that found those buttons up
    int x, y;           // the pointer's last place in the window
} mouse;

static unsigned button_bit(int button) { return button == SDL_BUTTON_LEFT || button == SDL_BUTTON_RIGHT ? SDL_BUTTON(button) : 0; }

static void end_press(void)
{
    if (!mouse.held) return;
    queue_event(HE_BUTTONUP, mouse.x, mouse.y);
    mouse.ended |= mouse.held;
    mouse.held = 0;
    mouse.seen_up = 0;
}

// A press or release of the left or right button; the others mean nothing.
static void take_button(const SDL_MouseButtonEvent& b, int down)
{
    unsigned bit = button_bit(b.button);
    if (!bit) return;
    mouse.x = b.x;
    mouse.y = b.y;
    queue_event(HE_MOUSEMOVE, b.x, b.y);
    if (down) {
        mouse.held |= bit;
        mouse.ended &= ~bit;
        queue_event(HE_BUTTONDOWN, b.x, b.y);
        return;
    }
    if (!(mouse.held & bit) && (mouse.ended & bit)) {
        // The release of the press the host ended, or of a press whose
        // press-down the display kept to itself: after the button was seen
        // up, it is a whole click.
        mouse.ended &= ~bit;
        if (mouse.seen_up < looks_up_needed) return;
        queue_event(HE_BUTTONDOWN, b.x, b.y);
    }
    mouse.held &= ~bit;
    queue_event(HE_BUTTONUP, b.x, b.y);
}

// The buttons held now, as the display has them from the pointer itself,
// wherever it is; 1 in over, with its place in the window's pixels, when it
// is over the window, shown, and no other window lies between.
static unsigned pointer_buttons(int* over, int* x, int* y)
{
#ifdef HOST_TESTING
    if (!test_display_through) {
        *over = test_pointer.x >= 0 && test_pointer.y >= 0;
        *x = test_pointer.x;
        *y = test_pointer.y;
        return test_pointer.buttons;
    }
#endif
    int gx = 0, gy = 0;
    unsigned buttons = SDL_GetGlobalMouseState(&gx, &gy);
    *over = 0;
    if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) return buttons;
    if (SDL_GetMouseFocus() != window) return buttons;
    int wx = 0, wy = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &wx, &wy);
    SDL_GetWindowSize(window, &w, &h);
    *x = gx - wx;
    *y = gy - wy;
    *over = *x >= 0 && *y >= 0 && *x < w && *y < h;
    return buttons;
}

// Once a frame, when the display has nothing more: a button whose press the
// host ended, seen up and then down again over the window, is a new press
// there, once looks_up_needed looks in a row have found it up; a press
// elsewhere is another program's.
static void look_at_ended_buttons(void)
{
    if (!mouse.ended) return;
    int over = 0, x = 0, y = 0;
    unsigned down = pointer_buttons(&over, &x, &y) & mouse.ended;
    if (!down) {
        if (mouse.seen_up < looks_up_needed) mouse.seen_up++;
        return;
    }
    if (!over) return;
    if (mouse.seen_up >= looks_up_needed) {
        mouse.held |= down;
        mouse.ended &= ~down;
        mouse.x = x;
        mouse.y = y;
        queue_event(HE_MOUSEMOVE, x, y);
        queue_event(HE_BUTTONDOWN, x, y);
    }
    mouse.seen_up = 0;
}

// Every event from the display comes this way; 0 when it means nothing.
// The text a key types follows its key-down at once: it is the key's
// character unless the key-down came as a key code or was dropped (the
// keypad, Ctrl and Alt type text too), so no key comes twice. Text after
// anything else is an input method's and comes as it is.
static int take_display_event(const SDL_Event& s, host_event* e)
{
    if (s.type == SDL_TEXTINPUT) {
        int dropped = text_of_key_dropped, of_key = typing.text_next;
        text_of_key_dropped = typing.text_next = 0;
        if (dropped) return 0;
        take_text(s.text.text, of_key);
        typed_repeat = of_key && typing.repeat;
        typed_on_keypad = of_key && typing.keypad;
        if (!next_typed(e)) return 0;
        last_shift = e->shift;
        return 1;
    }
    text_of_key_dropped = s.type == SDL_KEYDOWN && !comes_as_text(s.key.keysym) && !keypad_types(s.key.keysym);
    typing.text_next = s.type == SDL_KEYDOWN && !text_of_key_dropped;
    if (s.type == SDL_KEYDOWN) {
        const SDL_Keysym& k = s.key.keysym;
        typing.keypad = keypad_vk(k.scancode) > 0;   // one with no code types as the main row does
        typing.shift = (k.mod & KMOD_SHIFT) ? 1 : 0;
        typing.caps = (k.mod & KMOD_CAPS) ? 1 : 0;
        typing.right_alt = (k.mod & KMOD_RALT) ? 1 : 0;
        typing.key = k.sym;
        typing.repeat = s.key.repeat ? 1 : 0;
    }
    if (s.type == SDL_MOUSEBUTTONDOWN || s.type == SDL_MOUSEBUTTONUP) {
        take_button(s.button, s.type == SDL_MOUSEBUTTONDOWN);
        return next_queued(e);
    }
    if (s.type == SDL_WINDOWEVENT && (s.window.event == SDL_WINDOWEVENT_HIDDEN ||
                                      s.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                      s.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
        end_press();
        return next_queued(e);
    }
    if (!translate(s, e)) return 0;
    if (e->type == HE_KEYDOWN) last_shift = e->shift;
    if (e->type == HE_MOUSEMOVE) {
        mouse.x = e->x;
        mouse.y = e->y;
    }
    return 1;
}

// The frame's events are all taken: the last thing before saying so.
static int nothing_more(void)
{
    look_at_ended_buttons();
    return 0;
}

int host_next_event(host_event* e)
{
    if (next_queued(e)) return 1;
    if (next_typed(e)) {
        last_shift = e->shift;
        return 1;
    }
#ifdef HOST_TESTING
    while (test_events_head != test_events_tail) {
        const test_event& t = test_events[test_events_head];
        test_events_head = (test_events_head + 1) % test_events_max;
        if (t.from_display) {
            if (take_display_event(t.display, e)) return 1;
            continue;
        }
        *e = t.e;
        if (e->type == HE_NONE) return nothing_more();     // a scripted frame break
        if (e->type == HE_KEYDOWN) last_shift = e->shift;
        return 1;
    }
#endif
    if (paint_owed) {
        paint_owed = 0;
        *e = host_event{};
        e->type = HE_PAINT;
        return 1;
    }
    if (!video_up) return nothing_more();
    SDL_Event s;
    while (SDL_PollEvent(&s)) {
#ifdef HOST_TESTING
        // Tests script every event: what the display sends on its own (the
        // pointer entering the window, an expose) would land at a random frame.
        // Keys a test feeds come through the test queue above instead. The
        // viewing tools let the display's own through.
        if (!test_display_through) continue;
#endif
        if (take_display_event(s, e)) return 1;
    }
    return nothing_more();
}

int host_shift_down(void) { return last_shift; }

// ---- clock ---------------------------------------------------------------

unsigned host_ticks_ms(void)
{
#ifdef HOST_TESTING
    if (test_clock_on) {
        unsigned now = test_clock_now;
        test_clock_now += test_clock_step;
        return now;
    }
#endif
    if (!video_up) host_init();
    return SDL_GetTicks();
}

void host_sleep_ms(unsigned ms)
{
#ifdef HOST_TESTING
    if (test_clock_on) {
        test_clock_now += ms;
        return;
    }
#endif
    SDL_Delay(ms);
}

// ---- message box ---------------------------------------------------------

void host_message_box(const char* caption, const char* text)
{
#ifdef HOST_TESTING
    test_boxes++;
    snprintf(test_box_text, sizeof test_box_text, "%s", text);
    (void)caption;
    return;
#else
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, window) != 0)
        fprintf(stderr, "%s\n\n%s\n", caption, text);
#endif
}

void host_beep(void)
{
#ifndef HOST_TESTING
    fputc('\a', stderr);
#endif
}

// ---- folders -------------------------------------------------------------

int host_program_folder(char* out, int cap)
{
#ifdef HOST_TESTING
    if (test_program_dir[0]) return snprintf(out, cap, "%s", test_program_dir) < cap;
#endif
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return 0;
    exe[n] = 0;
    char* cut = strrchr(exe, '/');
    if (!cut) return 0;
    cut[1] = 0;
    return snprintf(out, cap, "%s", exe) < cap;
}

int host_sync_file(const char* path)
{
    int fd = open(path, O_RDONLY);
    if (fd < 0) return 0;
    int ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

void host_sync_folder_of(const char* path)
{
    std::string folder = path;
    size_t cut = folder.rfind('/');
    folder = cut == std::string::npos ? "." : folder.substr(0, cut + 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Makes the folder when missing. 0 when a folder is there, else the error
// number: "name/" over an ordinary file passes mkdir as "exists", so what is
// there is looked at again.
static int make_folder(const char* path)
{
    struct stat st;
    if (stat(path, &st) != 0) {
        if (mkdir(path, 0755) != 0 && errno != EEXIST) return errno;
        if (stat(path, &st) != 0) return errno;
    }
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

static int config_folder_made(const char* path, const char** why)
{
    int e = make_folder(path);
    if (e == 0) return HF_READY;
    if (why) *why = strerror(e);
    return HF_NOT_MADE;
}

int host_config_folder(char* out, int cap, const char** why)
{
#ifdef HOST_TESTING
    if (test_config_dir[0]) {
        if (snprintf(out, cap, "%s", test_config_dir) >= cap) return HF_TOO_LONG;
        return config_folder_made(out, why);
    }
#endif
    char base[4096];
    const char* xdg = getenv("XDG_CONFIG_HOME");
    const char* home = getenv("HOME");
    if (xdg && xdg[0] == '/') snprintf(base, sizeof base, "%s", xdg);
    else if (home && home[0]) snprintf(base, sizeof base, "%s/.config", home);
    else snprintf(base, sizeof base, "/tmp");
    make_folder(base);      // a failure here shows as the folder below not made
    if (snprintf(out, cap, "%s/volanto/", base) >= cap) return HF_TOO_LONG;
    return config_folder_made(out, why);
}

int host_resolve_path(const char* in, char* out, int cap)
{
    if (snprintf(out, cap, "%s", in) >= cap) return 0;
    if (access(out, F_OK) == 0) return 1;
    // The programs build names in mixed case (".BMP", ".WAV"): find the last
    // component without regard to case.
    char folder[4096];
    const char* slash = strrchr(in, '/');
    const char* name = slash ? slash + 1 : in;
    if (slash) snprintf(folder, sizeof folder, "%.*s", (int)(slash - in + 1), in);
    else snprintf(folder, sizeof folder, "./");
    if (!name[0]) return 0;
    DIR* d = opendir(folder);
    if (!d) return 0;
    int found = 0;
    while (dirent* de = readdir(d)) {
        if (strcasecmp(de->d_name, name) == 0) {
            found = snprintf(out, cap, "%s%s", slash ? folder : "", de->d_name) < cap;
            break;
        }
    }
    closedir(d);
    if (!found) snprintf(out, cap, "%s", in);
    return found;
}

int host_may_replace(const char* path)
{
    // As the program's own user, as opening the file to write it would be.
    return access(path, F_OK) != 0 || faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

int host_may_write_in(const char* path)
{
    char folder[4096];
    const char* slash = strrchr(path, '/');
    if (!slash) snprintf(folder, sizeof folder, ".");
    else if (slash == path) snprintf(folder, sizeof folder, "/");
    else snprintf(folder, sizeof folder, "%.*s", (int)(slash - path), path);
    // A folder on a disk mounted read-only says so here too, even to root.
    return faccessat(AT_FDCWD, folder, W_OK | X_OK, AT_EACCESS) == 0;
}

int host_working_folder(char* out, int cap)
{
    if (cap < 2 || !getcwd(out, (size_t)cap - 1)) return 0;
    size_t n = strlen(out);
    if (n > 0 && out[n - 1] != '/') {
        out[n] = '/';
        out[n + 1] = 0;
    }
    return 1;
}

int host_copy_file_mode(const char* from, const char* to)
{
    struct stat st;
    if (stat(from, &st) != 0) return 0;
    return chmod(to, st.st_mode & 07777) == 0;
}

// The entry itself, not what a link names: a save renames over the entry.
int host_path_exists(const char* path)
{
    struct stat st;
    return lstat(path, &st) == 0;
}

int host_is_folder(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int host_same_file(const char* a, const char* b)
{
    struct stat sa, sb;
    if (lstat(a, &sa) != 0 || lstat(b, &sb) != 0) return 0;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int host_list_folder(const char* folder, host_list_take take, void* ctx)
{
    DIR* d = opendir(folder);
    if (!d) return 0;
    struct entry {
        std::string name;
        int is_folder;
    };
    std::vector<entry> found;
    while (dirent* de = readdir(d)) {
        if (de->d_name[0] == '.') continue;
        std::string full = std::string(folder) + de->d_name;
        struct stat st;
        if (stat(full.c_str(), &st) != 0) continue;            // a dangling link
        if (S_ISDIR(st.st_mode)) {
            if (access(full.c_str(), X_OK) != 0) continue;     // a folder that cannot be entered
            found.push_back({de->d_name, 1});
        } else if (S_ISREG(st.st_mode)) {
            found.push_back({de->d_name, 0});
        }
    }
    closedir(d);
    std::sort(found.begin(), found.end(), [](const entry& a, const entry& b) {
        int c = strcasecmp(a.name.c_str(), b.name.c_str());
        return c != 0 ? c < 0 : strcmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    for (const entry& e : found)
        if (!take(e.name.c_str(), e.is_folder, ctx)) break;
    return 1;
}

// ---- test hooks ----------------------------------------------------------
#ifdef HOST_TESTING

void host_test_clock(unsigned start_ms, unsigned step_ms)
{
    test_clock_on = 1;
    test_clock_now = start_ms;
    test_clock_step = step_ms;
}

void host_test_set_time(unsigned ms)
{
    test_clock_on = 1;
    test_clock_now = ms;
}

void host_test_pacing(int on, int hz, int vsync) { pace_frames(on, hz, vsync); }

static void push_test_event(const test_event& t)
{
    int next = (test_events_tail + 1) % test_events_max;
    if (next == test_events_head) {
        // A test that feeds more than the queue holds would test less than it says.
        fprintf(stderr, "host_test: more than %d events waiting\n", test_events_max - 1);
        abort();
    }
    test_events[test_events_tail] = t;
    test_events_tail = next;
}

void host_test_push_event(const host_event& e)
{
    test_event t = {};
    t.e = e;
    push_test_event(t);
}

void host_test_push_key(int vk, int shift)
{
    host_event e = {HE_KEYDOWN, vk, 0, 0, shift};
    host_test_push_event(e);
}

void host_test_push_click(int px, int py)
{
    host_event e = {HE_MOUSEMOVE, 0, px, py, 0};
    host_test_push_event(e);
    e.type = HE_BUTTONDOWN;
    host_test_push_event(e);
    e.type = HE_BUTTONUP;
    host_test_push_event(e);
}

void host_test_push_frame_break(void)
{
    host_event e = {HE_NONE, 0, 0, 0, 0};
    host_test_push_event(e);
}

// The test's key description is the display's own.
static_assert(host_key_of_scan == SDLK_SCANCODE_MASK, "key of a scan code");
static_assert(host_mod_lshift == KMOD_LSHIFT && host_mod_rshift == KMOD_RSHIFT, "Shift");
static_assert(host_mod_lctrl == KMOD_LCTRL, "Ctrl");
static_assert(host_mod_lalt == KMOD_LALT && host_mod_ralt == KMOD_RALT, "Alt");
static_assert(host_mod_num == KMOD_NUM && host_mod_caps == KMOD_CAPS, "locks");
static_assert(host_mod_lsuper == KMOD_LGUI && host_mod_rsuper == KMOD_RGUI && host_mod_mode == KMOD_MODE, "Super");

static void feed_key_down(int key, int scan, int mods, int repeat)
{
    test_event t = {};
    t.from_display = 1;
    t.display.type = SDL_KEYDOWN;
    t.display.key.state = SDL_PRESSED;
    t.display.key.repeat = (Uint8)repeat;
    t.display.key.keysym.sym = key;
    t.display.key.keysym.scancode = (SDL_Scancode)scan;
    t.display.key.keysym.mod = (Uint16)mods;
    push_test_event(t);
}

void host_test_feed_key(int key, int scan, int mods) { feed_key_down(key, scan, mods, 0); }
void host_test_feed_repeat(int key, int scan, int mods) { feed_key_down(key, scan, mods, 1); }

void host_test_feed_text(const char* utf8)
{
    test_event t = {};
    t.from_display = 1;
    t.display.type = SDL_TEXTINPUT;
    snprintf(t.display.text.text, sizeof t.display.text.text, "%s", utf8);
    push_test_event(t);
}

static_assert(host_button_left == SDL_BUTTON_LEFT && host_button_right == SDL_BUTTON_RIGHT, "buttons");
static_assert(host_window_hidden == SDL_WINDOWEVENT_HIDDEN && host_window_minimized == SDL_WINDOWEVENT_MINIMIZED &&
                  host_window_focus_lost == SDL_WINDOWEVENT_FOCUS_LOST && host_window_shown == SDL_WINDOWEVENT_SHOWN,
              "window events");

void host_test_feed_button(int button, int down, int x, int y)
{
    test_event t = {};
    t.from_display = 1;
    t.display.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    t.display.button.button = (Uint8)button;
    t.display.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    t.display.button.x = x;
    t.display.button.y = y;
    push_test_event(t);
}

void host_test_feed_window(int what)
{
    test_event t = {};
    t.from_display = 1;
    t.display.type = SDL_WINDOWEVENT;
    t.display.window.event = (Uint8)what;
    push_test_event(t);
}

void host_test_pointer(unsigned buttons, int x, int y)
{
    test_pointer.buttons = buttons;
    test_pointer.x = x;
    test_pointer.y = y;
}

void host_test_display_events(int on) { test_display_through = on; }

int host_test_pending_events(void)
{
    return (test_events_tail - test_events_head + test_events_max) % test_events_max;
}

void host_test_reset(void)
{
    host_window_close();
    test_events_head = test_events_tail = 0;
    test_display_through = 0;
    test_clock_on = 0;
    test_clock_now = test_clock_step = 0;
    pace_frames(0, 0, 0);
    test_boxes = 0;
    test_box_text[0] = 0;
    test_renderer_on = 0;
    test_renderer[0] = 0;
    typed_count = typed_next = typed_repeat = typed_on_keypad = 0;
    last_shift = text_of_key_dropped = 0;
    memset(&typing, 0, sizeof typing);
    memset(&mouse, 0, sizeof mouse);
    queued_count = queued_next = 0;
    test_pointer = {0, 0, 0};
    host_speech_test_reset();
    host_audio_test_reset();
    host_joy_test_reset();
    host_motion_test_reset();
}

int host_test_message_box_count(void) { return test_boxes; }
const char* host_test_last_message_box(void) { return test_box_text; }

void host_test_program_folder(const char* folder)
{
    snprintf(test_program_dir, sizeof test_program_dir, "%s", folder ? folder : "");
}

void host_test_config_folder(const char* folder)
{
    snprintf(test_config_dir, sizeof test_config_dir, "%s", folder ? folder : "");
}

void host_test_renderer(const char* name)
{
    test_renderer_on = name != nullptr;
    snprintf(test_renderer, sizeof test_renderer, "%s", name ? name : "");
}

void host_test_read_pixels(int x, int y, int w, int h, unsigned char* rgb)
{
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb);
}

// Keeps what the swap shows: a virtual display's front buffer cannot be read back.
void host_test_keep_shown(void)
{
    if (!window) return;
    SDL_GL_GetDrawableSize(window, &shown_w, &shown_h);
    if (shown_w > 2048) shown_w = 2048;
    if (shown_h > 2048) shown_h = 2048;
    host_test_read_pixels(0, 0, shown_w, shown_h, shown);
}

void host_test_read_front(int x, int y, int w, int h, unsigned char* rgb)
{
    for (int r = 0; r < h; r++) {
        for (int c = 0; c < w; c++) {
            unsigned char* out = rgb + (r * w + c) * 3;
            int px = x + c, py = y + r;
            if (px < 0 || py < 0 || px >= shown_w || py >= shown_h) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            const unsigned char* in = shown + (py * shown_w + px) * 3;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

#endif
