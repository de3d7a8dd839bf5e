#pragma once
// A timer that ticks either from a worker thread of its own or from a Qt timer
// on the GUI thread.
//
// Threaded mode: the worker waits Interval ms on a wait condition (a stop or a
// change wakes it at once), then ticks. With SyncEvent the tick is posted to the
// GUI thread and the worker waits until it has run, or until the timer is
// stopped, so stopping or destroying the timer from the GUI thread never
// deadlocks. Without SyncEvent, OnTimer runs on the worker; an exception it
// throws is shown on the GUI thread through the dialog layer and ticking goes on.
//
// The timer owns its worker and joins it when destroyed. Disabling the timer
// from another thread than the worker waits out a tick in progress on the worker,
// so nothing the tick uses can be freed under it. A tick posted to the GUI thread
// before the timer was disabled or destroyed does not run.

#include <QObject>
#include <QThread>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <functional>
#include <stdexcept>

class TThreadedTimer;

// Raised when the GUI thread's timer cannot be started.
class erreur_ressources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TTimerThread : public QThread {
public:
    explicit TTimerThread(TThreadedTimer* owner) : owner_(owner) {}
protected:
    void run() override;
private:
    TThreadedTimer* owner_;
};

class TThreadedTimer : public QObject {
    Q_OBJECT
public:
    using Evenement = std::function<void(QObject* sender)>;

    explicit TThreadedTimer(QObject* parent = nullptr);
    ~TThreadedTimer() override;

    bool Enabled() const;
    void setEnabled(bool v);
    int Interval() const;
    void setInterval(int ms);
    bool SyncEvent() const;
    void setSyncEvent(bool v);
    bool Threaded() const;
    void setThreaded(bool v);
    QThread::Priority ThreadPriority() const;
    void setThreadPriority(QThread::Priority p);
    void setOnTimer(Evenement e);
    bool aOnTimer() const;

    // Calls OnTimer when the timer is enabled, not being destroyed and OnTimer is set.
    virtual void Timer();

    // The worker thread (for tests: where ticks run without SyncEvent).
    const QThread* fil() const { return &fil_; }

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    friend class TTimerThread;
    void appliquer();
    void suspendre_fil(std::unique_lock<std::mutex>& l);
    void boucle_fil();               // the worker's run loop
    void tick_synchronise(std::unique_lock<std::mutex>& l);
    void signaler_exception(const QString& texte);

    // Standard primitives, so the thread sanitizer sees every wait.
    mutable std::mutex verrou_;
    std::condition_variable reveil_;    // wakes the worker (change, stop, synchronised tick done)
    std::condition_variable fin_tick_;  // a tick on the worker has ended
    bool enabled_ = true;
    int interval_ = 1000;
    bool sync_ = true;
    bool threaded_ = true;
    QThread::Priority priorite_ = QThread::NormalPriority;
    Evenement on_timer_;
    bool detruit_ = false;           // being destroyed
    bool en_marche_ = false;         // the worker ticks (resumed)
    bool arret_fil_ = false;         // the worker must end
    bool tick_en_cours_ = false;     // a tick is running on the worker
    std::uint64_t epoque_ = 0;       // changes at every re-application
    std::uint64_t tick_fait_ = 0;    // last synchronised tick that ran (number)
    std::uint64_t tick_poste_ = 0;   // last synchronised tick posted (number)
    int id_minuterie_ = 0;           // the GUI thread's timer
    TTimerThread fil_{this};
};
