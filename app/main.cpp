/*
 * Passes the command line to RodaQuorvane and exits with its result.
 */
#include "app/programa.h"

int main(int argc, char** argv) { return RodaQuorvane(argc, argv); }
