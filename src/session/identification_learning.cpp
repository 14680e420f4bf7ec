#include "session/identification_learning.h"

#include "jobs/cartridge_job.h"
#include "session/job_end.h"

void learnFromIdentification(Identification* found)
{
    // Only what was read is learned: a CHR nobody checked is no known good dump's.
    if (!found->searched || found->outcome != IdentifyOutcome::Known || found->search.chrUnchecked)
        return;
    const CartridgeInfo& cart = found->info;
    // The row a dump with these settings would be judged by, and learned from in the same way.
    CartridgeJob settings;
    settings.mapper = cart.mapper;
    settings.mirroring = cart.mirroring;
    settings.ramSize = found->ramSize;
    DumpFacts facts;
    facts.prgCrc = cart.prgCrc32;
    facts.chrCrc = cart.chrCrc32;
    facts.prgSize = cart.prgSize;
    facts.chrSize = cart.chrSize;
    facts.mapper = cart.mapper;
    facts.probeCrc = found->crc;
    JobEnd end;
    end.check = judgeDump(facts, knownTables());
    learnFromDump(settings, found->crc, &end);
    found->learnTried = end.learnTried;
    found->learned = end.learned;
    found->learnError = end.learnError;
}
