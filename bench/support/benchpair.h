// A subject timed beside its floor: the two run alternately in one process,
// after a warm-up that is not counted, so that both see the same machine,
// the same load and the same warm caches. Ratios, not times, are what one
// run can be compared with another by.
#pragma once

#include <QString>
#include <functional>

namespace bench {

// One measured round: returns the milliseconds of the work it measures
// (set-up that is not the work, such as resetting a table, stays outside).
using Round = std::function<double()>;

// Times fn as a whole and returns its milliseconds.
double timed(const std::function<void()> &fn);

struct Pair
{
    QString name;        // what is compared, e.g. "save, 183 box rows"
    QString subjectName; // the program's own way
    Round subject;
    QString floorName; // the cheapest honest way to do the same work
    Round floor;
    double target = 0; // largest acceptable subject/floor ratio; 0: none
    int rounds = 15;
    int warmUp = 2;
};

struct Result
{
    double subjectMedian = 0;
    double floorMedian = 0;
    double ratio() const { return floorMedian > 0 ? subjectMedian / floorMedian : 0; }
};

// Runs warm-up rounds of both, then `rounds` rounds alternately (floor
// first in odd rounds, subject first in even ones), prints one line with
// both medians, their ratio and the target, and returns the medians.
Result run(const Pair &pair);

// Peak resident memory of this process so far, in MB.
double peakMemoryMb();

} // namespace bench
