/* Loaded into the game by bench/frame_cost.sh (LD_PRELOAD) to watch what reaches the display:
 * the wall-clock time of the first frame shown, and from then on the frames shown and the pixels
 * handed to SDL. The figures live in a small file mapped shared (TOVU_PROBE_FILE), so reading
 * them costs the game nothing: five 64-bit integers, nanoseconds of CLOCK_REALTIME at the first
 * frame, frames shown, pixels uploaded, uploads (one per rectangle), and the nanoseconds of CPU
 * time the whole process had used by the first frame (a figure the load of a shared machine
 * stretches less than the wall clock).
 * The game itself knows nothing of this file. Frames reach the display through SDL's window surface
 * or renderer, or on X11 through the game's own shared-memory requests; each way is counted. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    int x, y, w, h;
} probe_rect;

static volatile int64_t* g_figures;
/* Inside one of SDL's calls counted here: the X11 requests it makes are not counted again. */
static int g_in_sdl;

static void probe_open(void) {
    if (g_figures) return;
    const char* path = getenv("TOVU_PROBE_FILE");
    if (!path) return;
    int fd = open(path, O_RDWR | O_CREAT, 0600);
    if (fd < 0) return;
    if (ftruncate(fd, 5 * sizeof(int64_t)) == 0) {
        void* p = mmap(NULL, 5 * sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) g_figures = (volatile int64_t*)p;
    }
    close(fd);
}

static void shown(int64_t pixels, int64_t uploads) {
    probe_open();
    if (!g_figures) return;
    if (g_figures[0] == 0) {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        g_figures[0] = (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        g_figures[4] = (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
    }
    g_figures[1] += 1;
    g_figures[2] += pixels;
    g_figures[3] += uploads;
}

/* A frame shown, its rectangles counted already. */
static void frame_shown(void) { shown(0, 0); }

static void counted(int64_t pixels) {
    probe_open();
    if (!g_figures) return;
    g_figures[2] += pixels;
    g_figures[3] += 1;
}

typedef int (*update_texture_fn)(void*, const probe_rect*, const void*, int);
typedef int (*query_texture_fn)(void*, uint32_t*, int*, int*, int*);
typedef void (*render_present_fn)(void*);
typedef int (*update_window_fn)(void*);
typedef void (*window_size_fn)(void*, int*, int*);
typedef int (*update_rects_fn)(void*, const probe_rect*, int);

/* The real SDL function of that name, looked up once. */
#define NEXT(name, type)             \
    static type next_##name;         \
    if (!next_##name) next_##name = (type)dlsym(RTLD_NEXT, #name)

/* The renderer path: every texture upload is counted; a present is a frame shown. */
int SDL_UpdateTexture(void* texture, const probe_rect* rect, const void* pixels, int pitch) {
    NEXT(SDL_UpdateTexture, update_texture_fn);
    NEXT(SDL_QueryTexture, query_texture_fn);
    int64_t n = 0;
    if (rect) {
        n = (int64_t)rect->w * rect->h;
    } else if (next_SDL_QueryTexture) {
        int w = 0, h = 0;
        next_SDL_QueryTexture(texture, NULL, NULL, &w, &h);
        n = (int64_t)w * h;
    }
    counted(n);
    return next_SDL_UpdateTexture(texture, rect, pixels, pitch);
}

void SDL_RenderPresent(void* renderer) {
    NEXT(SDL_RenderPresent, render_present_fn);
    shown(0, 0);
    ++g_in_sdl;
    next_SDL_RenderPresent(renderer);
    --g_in_sdl;
}

/* The window-surface path: the rectangles handed over are the upload. */
int SDL_UpdateWindowSurface(void* window) {
    NEXT(SDL_UpdateWindowSurface, update_window_fn);
    NEXT(SDL_GetWindowSize, window_size_fn);
    int w = 0, h = 0;
    if (next_SDL_GetWindowSize) next_SDL_GetWindowSize(window, &w, &h);
    shown((int64_t)w * h, 1);
    ++g_in_sdl;
    int r = next_SDL_UpdateWindowSurface(window);
    --g_in_sdl;
    return r;
}

int SDL_UpdateWindowSurfaceRects(void* window, const probe_rect* rects, int n) {
    NEXT(SDL_UpdateWindowSurfaceRects, update_rects_fn);
    int64_t px = 0;
    for (int i = 0; i < n; ++i) px += (int64_t)rects[i].w * rects[i].h;
    shown(px, n);
    ++g_in_sdl;
    int r = next_SDL_UpdateWindowSurfaceRects(window, rects, n);
    --g_in_sdl;
    return r;
}

/* The game's own X11 path: each shared-memory image request is an upload; the frame's last one,
 * which asks the server for word of its completion, ends a frame shown. SDL's own requests,
 * made inside the calls counted above, are not counted again. */
typedef int (*shm_put_fn)(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned, int);

int XShmPutImage(void* dpy, unsigned long d, void* gc, void* image, int sx, int sy, int dx, int dy, unsigned w,
                 unsigned h, int send_event) {
    NEXT(XShmPutImage, shm_put_fn);
    if (!g_in_sdl) {
        counted((int64_t)w * h);
        if (send_event) frame_shown();
    }
    return next_XShmPutImage(dpy, d, gc, image, sx, sy, dx, dy, w, h, send_event);
}
