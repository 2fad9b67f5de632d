// Starts a program and tells how long it took until the X screen showed the table's green at a
// point: the same measure for the game and for any other window.
//   first-green X Y PROGRAM [ARGS...]   prints "<ms> <pid>" and leaves the program running
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: first-green X Y PROGRAM [ARGS...]\n");
    return 2;
  }
  const int x = atoi(argv[1]), y = atoi(argv[2]);
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  const Window root = DefaultRootWindow(d);
  const double start = now_ms();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  for (;;) {
    XImage* img = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (img) {
      const unsigned long p = XGetPixel(img, 0, 0);
      XDestroyImage(img);
      const int r = (int)((p >> 16) & 255), g = (int)((p >> 8) & 255), b = (int)(p & 255);
      if (g >= 90 && r < 60 && b < 60) break;
    }
    if (now_ms() - start > 20000) {
      fprintf(stderr, "first-green: no green in 20 s\n");
      return 1;
    }
    usleep(300);
  }
  printf("%.1f %d\n", now_ms() - start, (int)pid);
  return 0;
}
