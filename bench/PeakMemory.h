#pragma once

#include <fstream>
#include <string>

// The process's peak resident memory since the last reset, in kB (Linux).
inline double peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6));
    return 0;
}

inline void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
