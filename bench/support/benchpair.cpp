/*
 * Times a subject against its floor and reports both medians and their ratio. run first calls each
 * callable for the uncounted warm-up, then takes one sample from each per round into two vectors,
 * reduces each vector with median, prints one block to standard output and returns the Result.
 * timed wraps a plain callable so that it can return its own milliseconds, and peakMemoryMb stands
 * on its own.
 */
#include "benchpair.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace bench {

double timed(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    // nsecsElapsed counts nanoseconds, so dividing by 1e6 gives milliseconds: 2,500,000 ns becomes
    // 2.5.
    return t.nsecsElapsed() / 1e6;
}

static double median(std::vector<double> v)
{
    // With zero rounds both vectors are empty, both medians are 0, and ratio() is 0 as well.
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // For an even count the two middle values are averaged: {3, 1, 4, 2} sorts to 1, 2, 3, 4 and
    // gives (2 + 3) / 2 = 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Result run(const Pair &pair)
{
    for (int i = 0; i < pair.warmUp; ++i) {
        pair.floor();
        pair.subject();
    }
    std::vector<double> subject, floor;
    for (int i = 0; i < pair.rounds; ++i) {
        if (i % 2 == 0) {
            floor.push_back(pair.floor());
            subject.push_back(pair.subject());
        } else {
            subject.push_back(pair.subject());
            floor.push_back(pair.floor());
        }
    }
    Result r{median(subject), median(floor)};
    QTextStream out(stdout);
    out << pair.name << '\n'
        << QStringLiteral("  subject  %1 ms  %2\n")
               .arg(r.subjectMedian, 9, 'f', 2)
               .arg(pair.subjectName)
        << QStringLiteral("  floor    %1 ms  %2\n")
               .arg(r.floorMedian, 9, 'f', 2)
               .arg(pair.floorName)
        << QStringLiteral("  ratio    %1").arg(r.ratio(), 9, 'f', 2);
    if (pair.target > 0)
        out << QStringLiteral("  (target <= %1: %2)")
                   .arg(pair.target)
                   .arg(r.ratio() <= pair.target ? QStringLiteral("met")
                                                 : QStringLiteral("NOT met"));
    out << QStringLiteral("  medians of %1 alternate rounds\n").arg(pair.rounds);
    out.flush();
    return r;
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

} // namespace bench
