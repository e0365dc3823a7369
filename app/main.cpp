#include "startup.h"

int main(int argc, char** argv)
{
    return portcalc::app::RunPortcalc(argc, argv);
}
