#pragma once
// Starts the game and runs it until it ends; main() is only this.
int RodaQuorvane(int argc, char** argv);
