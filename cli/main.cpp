#include <iostream>
#include <string>
#include <vector>

#include "fpu_faults.h"
#include "regional_settings.h"
#include "twin.h"

int main(int argc, char** argv)
{
    portcalc::fpu::InitializeFloatingPoint();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return portcalc::RunTwin(args, portcalc::ReadRegionalDecimalSeparator(), std::cout, std::cerr);
}
