#include "tools/preview/preview.h"

int main(int argc, char** argv) {
    return qf::preview::Main(argc, argv);
}
