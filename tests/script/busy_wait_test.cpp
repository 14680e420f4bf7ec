#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "script/busy_wait.h"

using namespace script;

TEST(BusyWait, ElapsedTimeCountsTheDayItCrossed)
{
    EXPECT_EQ(elapsedMsOfDay(1000, 2500), 1500);
    EXPECT_EQ(elapsedMsOfDay(kMsPerDay - 400, 600), 1000);
    EXPECT_EQ(elapsedMsOfDay(5, 5), 0);
}

TEST(BusyWait, WaitsAtLeastTheAskedTime)
{
    QElapsedTimer timer;
    timer.start();
    const int reported = busyWait(120);
    EXPECT_GE(reported, 120);
    EXPECT_GE(timer.elapsed(), 119);  // the time of day has millisecond steps
    EXPECT_LT(timer.elapsed(), 1000);
}
