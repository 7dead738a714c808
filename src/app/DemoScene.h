#pragma once

#include <filesystem>

// The demonstration screen the executable shows until the loader scene
// exists: a table-coloured background, a textured card and a placeholder
// card (a sprite without art), a sliced panel with a text that carries an
// inline sprite, a button that counts its clicks, and two tweened elements
// (a card sliding to and fro, a radial timer filling). Its textures are
// generated at start into `artDir`, so it needs no shipped art.
class DemoScene {
public:
    DemoScene() = delete;

    // Builds the screen in the active scene of the current world (an overlay
    // canvas scaled from 1920 x 1080, and an event system). Art that cannot
    // be written shows as placeholders.
    static void Build(const std::filesystem::path& artDir);
};
