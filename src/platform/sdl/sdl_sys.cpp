// Start and stop of the SDL backend, clock, dialogs, the file browser and
// the desktop's size.
#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <ctime>
#include <exception>
#include <thread>

#include "platform/common/sys_common.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_drive.h"
#include "platform/sys.h"

extern char** environ;

namespace {
std::string gTitle;
Uint64 gStart = 0;

// A driving program's clock: milliseconds slept since it was chosen, and
// the wall clock's reading then.
bool gVirtual = false;
long long gVirtualMs = 0;
std::time_t gVirtualWallStart = 0;
int gDesktopW = 0, gDesktopH = 0;

std::tm localNow() {
  std::time_t t = gVirtual ? gVirtualWallStart + static_cast<std::time_t>(gVirtualMs / 1000) : std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

int desktopDisplay() {
  SDL_Window* w = sdlWindow();
  return w ? std::max(SDL_GetWindowDisplayIndex(w), 0) : 0;
}

// A file URL for an absolute path: everything but unreserved characters and
// "/" is percent-encoded, so no character of the path can change its meaning.
std::string fileUrl(const std::string& abs) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : abs) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::string absolutePath(const std::string& path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf)) return buf;
  return "";
}
}  // namespace

const std::string& sdlTitle() { return gTitle; }

namespace {
bool gDisplayLost = false;

// Xlib calls this when its connection to the X server breaks, and ends the
// process itself if it returns: the game's end (its exit save) runs here.
int onDisplayGone(void*) {
  if (gDisplayLost) std::_Exit(1);   // the end itself touched the display again
  gDisplayLost = true;
  sysErrorPrint("The display went away: the game ends as on a terminate signal");
  DisplayLostEnd end = displayLostEnd();
  const int status = end ? end() : 1;
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

// SDL loads Xlib itself when it uses X11; its handler for a broken
// connection is set through the library SDL loaded, never a second one.
void catchDisplayLoss() {
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetIOErrorHandler"));
  if (set) set(onDisplayGone);
  ::dlclose(x11);   // SDL still holds it
}
}  // namespace

void platformInit() {
  // SDL would turn SIGINT and SIGTERM into a window close, which asks the
  // player first; the game catches them itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catchEndSignals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Cannot start the display: %s\n", SDL_GetError());
    std::exit(1);
  }
  gStart = SDL_GetTicks64();
  catchDisplayLoss();
  SDL_StartTextInput();
  sdlAudioOpen();
}

void platformShutdown() {
  sdlAudioClose();
  if (gDisplayLost) return;   // nothing of the display is left to close
  sdlCloseDisplay();
  SDL_Quit();
}

void sdlUseVirtualClock() {
  gVirtual = true;
  gVirtualMs = 0;
  gVirtualWallStart = std::time(nullptr);
}

bool sdlVirtualClock() { return gVirtual; }

void sdlStateDesktop(int width, int height) {
  gDesktopW = std::max(width, 0);
  gDesktopH = std::max(height, 0);
}

bool sdlStatedDesktop(int& width, int& height) {
  if (gDesktopW <= 0 || gDesktopH <= 0) return false;
  width = gDesktopW;
  height = gDesktopH;
  return true;
}

long long sysMillisecs() {
  if (gVirtual) return gVirtualMs;
  return static_cast<long long>(SDL_GetTicks64() - gStart);
}

void sysDelay(int ms) {
  if (ms <= 0) return;
  if (gVirtual) {
    gVirtualMs += ms;
    return;
  }
  sdlBeforeSleep();
  SDL_Delay(static_cast<Uint32>(ms));
}

std::string sysCurrentDate() { return formatDate(localNow()); }

std::string sysCurrentTime() { return formatTime(localNow()); }

bool sysConfirm(const std::string& text) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = sdlWindow();
  box.title = gTitle.c_str();
  box.message = text.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  int pressed = -1;
  // A box that cannot be shown must not trap the player in the game.
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return true;
  return pressed == 1;
}

void sysAlert(const std::string& title, const std::string& text) {
  // Allowed before SDL is started; without a display it fails at once.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), sdlWindow());
}

void sysOpenFolder(const std::string& path) {
  std::string abs = absolutePath(path);
  struct stat st{};
  if (abs.empty() || stat(abs.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(stderr, "Not a folder to open: %s\n", path.c_str());
    return;
  }
  // Only the game's own folders, links resolved, go to the file browser.
  if (!isInsideFolder(abs, absolutePath("."))) {
    std::fprintf(stderr, "Not a folder of the game: %s\n", path.c_str());
    return;
  }
  if (SDL_OpenURL(fileUrl(abs).c_str()) == 0) return;
  // No shell: the program and its one argument, the absolute path.
  char prog[] = "xdg-open";
  char* argv[] = {prog, abs.data(), nullptr};
  pid_t pid = 0;
  // The browser gets the usual SIGPIPE back (the game ignores it).
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t def;
  sigemptyset(&def);
  sigaddset(&def, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &def);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  const int spawned = posix_spawnp(&pid, prog, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    std::fprintf(stderr, "Cannot open the folder %s\n", abs.c_str());
    return;
  }
  // Reap it without holding up the game. With no thread to be had (the
  // process limit) it is left to be reaped when the game ends.
  try {
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  } catch (const std::exception&) {
    std::fprintf(stderr, "No thread to wait for the folder's window: it is reaped when the game ends\n");
  }
}

namespace {
// A line to standard output or error. Nobody reading must not stop the
// game: a closed pipe fails (SIGPIPE is ignored) and a full one whose
// reader stopped is not waited for; either way the line is dropped.
void printLine(FILE* stream, const std::string& line) {
  std::fflush(stream);   // what SDL or a library put there goes first
  const int fd = fileno(stream);
  std::string text = line + "\n";
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    struct pollfd pfd {fd, POLLOUT, 0};
    int ready = ::poll(&pfd, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}
}  // namespace

void sysDebugPrint(const std::string& line) { printLine(stdout, line); }

void sysErrorPrint(const std::string& line) { printLine(stderr, line); }

void sysAppTitle(const std::string& title) {
  gTitle = title;
  if (SDL_Window* w = sdlWindow()) SDL_SetWindowTitle(w, gTitle.c_str());
}

int sysDesktopWidth() {
  int w = 0, h = 0;
  if (sdlStatedDesktop(w, h)) return w;
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(desktopDisplay(), &m) != 0 || m.w <= 0) return 1024;
  return m.w;
}

int sysDesktopHeight() {
  int w = 0, h = 0;
  if (sdlStatedDesktop(w, h)) return h;
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(desktopDisplay(), &m) != 0 || m.h <= 0) return 768;
  return m.h;
}
