// The yardstick: opens a 540x960 window and clears it at 60 Hz. It prints a line after its first frame.

#include <SDL.h>

#include <cstdio>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    for (int frame = 0; SDL_QuitRequested() == 0; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fputs("first frame\n", stderr);
        SDL_Delay(1000 / 60);
    }
    SDL_Quit();
}
