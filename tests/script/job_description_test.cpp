// The description a script process rebuilds its job from: what it carries of the job and of the
// device link, and the bytes it refuses.
#include <gtest/gtest.h>

#include "device/device_link.h"
#include "device/link_state.h"
#include "fake_job.h"
#include "script/isolation/job_description.h"
#include "script/script_process.h"
#include "script/write_guard.h"

using namespace script;
using namespace script::isolation;

namespace {

class GuardedJob : public FakeJob {
public:
    WriteGuard guard{true};
    WriteGuard* writeGuard() override { return &guard; }
    bool asksReadEnough() const override { return true; }
    bool dumpsPrg() const override { return false; }
};

bool same(const JobDescription& a, const JobDescription& b)
{
    return a.operation == b.operation && a.scriptPath == b.scriptPath && a.prgSize == b.prgSize
           && a.chrSize == b.chrSize && a.probeCrc == b.probeCrc && a.length == b.length && a.position == b.position
           && a.chrOffset == b.chrOffset && a.dumpsPrg == b.dumpsPrg && a.guarded == b.guarded
           && a.lowWritesAllowed == b.lowWritesAllowed && a.asksReadEnough == b.asksReadEnough
           && a.linkState == b.linkState && a.translation == b.translation;
}

// A plain job and a trial's (guard allowing low writes, a question, no PRG phase) come back whole,
// a path outside ASCII among them; the link's state is the process's own.
TEST(JobDescription, ComesBackAsItWasDescribed)
{
    device::resetLinkState();
    FakeJob plain;
    plain.op = Operation::WriteRam;
    plain.path = QString::fromUtf8("C:/Mappers/\xE6\x97\xA5\xE6\x9C\xAC/4.nut");
    plain.prg = 8192;
    plain.crc = 0xDEADBEEF;
    plain.bytes.assign(8192, 0);
    plain.cursor = 7;
    plain.chrCursor = 9;
    GuardedJob trial;
    trial.chr = 0x2000;
    trial.bytes.assign(0x2000, 0);
    setScriptTranslation(QString::fromUtf8("C:/Programme/vk3_jpn.qm"));
    for (ScriptJob* job : {static_cast<ScriptJob*>(&plain), static_cast<ScriptJob*>(&trial)}) {
        const JobDescription described = describeJob(*job);
        EXPECT_EQ(described.scriptPath, job->scriptPath().toUtf8().toStdString());
        EXPECT_EQ(described.linkState, device::encodeLinkState(device::exportLinkState()));
        const std::vector<uint8_t> bytes = encodeJobDescription(described);
        JobDescription back;
        ASSERT_TRUE(decodeJobDescription(bytes.data(), bytes.size(), &back));
        EXPECT_TRUE(same(back, described));
    }
    EXPECT_EQ(describeJob(plain).translation, "C:/Programme/vk3_jpn.qm");
    setScriptTranslation(QString());
    const JobDescription trialDescribed = describeJob(trial);
    EXPECT_TRUE(trialDescribed.guarded && trialDescribed.lowWritesAllowed && trialDescribed.asksReadEnough);
    EXPECT_FALSE(trialDescribed.dumpsPrg);
    const JobDescription plainDescribed = describeJob(plain);
    EXPECT_FALSE(plainDescribed.guarded || plainDescribed.asksReadEnough);
    EXPECT_EQ(plainDescribed.operation, Operation::WriteRam);
    EXPECT_EQ(plainDescribed.chrOffset, 9);
}

// Cut anywhere, lengthened, or naming no operation there is: refused.
TEST(JobDescription, RefusesBrokenBytes)
{
    FakeJob job;
    job.path = "/m/0.nut";
    const std::vector<uint8_t> bytes = encodeJobDescription(describeJob(job));
    JobDescription back;
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(decodeJobDescription(bytes.data(), cut, &back)) << cut;
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(decodeJobDescription(longer.data(), longer.size(), &back));
    std::vector<uint8_t> unknown = bytes;
    unknown[0] = 4;
    EXPECT_FALSE(decodeJobDescription(unknown.data(), unknown.size(), &back));
}

} // namespace
