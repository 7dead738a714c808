#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Gondel: the card game client"};
    bool window = false;
    std::string snapshot;
    app.add_flag("--window", window, "Draw in a window");
    app.add_option("--snapshot", snapshot, "Write what a player would see to a PNG file");
    CLI11_PARSE(app, argc, argv);
    engine::Log::Info("gondel " GONDEL_VERSION " starting");
    return 0;
}
