#pragma once

// The processor clock (1000 ticks a second) behind an interface, so that the
// window backend can keep its window alive while the system waits and tests
// can run on virtual time where nothing sleeps.
class CClockSource {
public:
    virtual ~CClockSource() = default;
    virtual long Ticks() = 0;
    // Called on every pass of a busy wait.
    virtual void Idle() = 0;
};

// Real time; Idle yields the processor for a moment.
class CRealClock : public CClockSource {
public:
    long Ticks() override;
    void Idle() override;
};

// Virtual time: Ticks stays put until Advance or Idle moves it.
class CVirtualClock : public CClockSource {
public:
    long Ticks() override { return m_ticks; }
    void Idle() override { ++m_ticks; }
    void Advance(long ticks) { m_ticks += ticks; }

private:
    long m_ticks = 0;
};

// The clock in use; the real clock unless a backend or a test installs another.
CClockSource& CurrentClock();
void SetClockSource(CClockSource* clock);  // nullptr restores the real clock

long CrtClock();
// Seconds since the epoch (seed of the random generator).
long long CrtTime();
