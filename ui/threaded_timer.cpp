/*
 * Runs a callback every Interval ms, either from a Qt timer on the object's thread or from a
 * worker thread of its own. One mutex guards all state, and the setters that change running state
 * call appliquer, which bumps an epoch, stops the current source and restarts the right one. The
 * worker waits on a condition variable until its deadline, then calls Timer itself or posts it to
 * the object's thread and waits for it to run. Posted ticks from an older epoch return without
 * running, and callback exceptions are shown through dialogues::erreur.
 */
#include "ui/threaded_timer.h"

#include <QCoreApplication>
#include <QTimerEvent>
#include <chrono>
#include <exception>

#include "ui/dialogues.h"

namespace {

// Rethrowing is how an exception_ptr is inspected: a std::exception gives its message, and
// anything else gives a fixed text.
QString texte_exception(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("Erreur inattendue");
    }
}

}  // namespace

void TTimerThread::run()
{
    owner_->boucle_fil();
}

TThreadedTimer::TThreadedTimer(QObject* parent) : QObject(parent)
{
    fil_.setObjectName(QStringLiteral("TTimerThread"));
}

TThreadedTimer::~TThreadedTimer()
{
    {
        // Everything that lets a tick run is cleared in one locked step; the epoch bump makes
        // posted ticks return, and arret_fil_ ends the worker loop.
        std::unique_lock l(verrou_);
        detruit_ = true;
        enabled_ = false;
        on_timer_ = nullptr;
        ++epoque_;
        en_marche_ = false;
        arret_fil_ = true;
        reveil_.notify_all();
    }
    // Waits out a tick in progress on the worker; a synchronised tick the worker
    // waits for is given up at once.
    if (fil_.isRunning() && QThread::currentThread() != &fil_)
        fil_.wait();
    if (id_minuterie_ != 0)
        killTimer(id_minuterie_);
}

// The getters take the lock because the setters and the worker may run on other threads.
bool TThreadedTimer::Enabled() const { std::unique_lock l(verrou_); return enabled_; }
int TThreadedTimer::Interval() const { std::unique_lock l(verrou_); return interval_; }
bool TThreadedTimer::SyncEvent() const { std::unique_lock l(verrou_); return sync_; }
bool TThreadedTimer::Threaded() const { std::unique_lock l(verrou_); return threaded_; }
QThread::Priority TThreadedTimer::ThreadPriority() const { std::unique_lock l(verrou_); return priorite_; }
bool TThreadedTimer::aOnTimer() const { std::unique_lock l(verrou_); return bool(on_timer_); }

void TThreadedTimer::setEnabled(bool v)
{
    {
        std::unique_lock l(verrou_);
        if (enabled_ == v)
            return;
        enabled_ = v;
    }
    appliquer();
}

void TThreadedTimer::setInterval(int ms)
{
    {
        std::unique_lock l(verrou_);
        if (interval_ == ms)
            return;
        // Example: -5 is stored as 0, and appliquer treats an interval of 0 as stopped.
        interval_ = ms < 0 ? 0 : ms;
    }
    appliquer();
}

void TThreadedTimer::setSyncEvent(bool v)
{
    // The worker reads sync_ at each tick, so the change applies from the next tick without a
    // restart.
    std::unique_lock l(verrou_);
    sync_ = v;
}

void TThreadedTimer::setThreaded(bool v)
{
    {
        std::unique_lock l(verrou_);
        if (threaded_ == v)
            return;
        threaded_ = v;
    }
    appliquer();
}

void TThreadedTimer::setThreadPriority(QThread::Priority p)
{
    bool reappliquer = false;
    {
        std::unique_lock l(verrou_);
        if (priorite_ == p)
            return;
        priorite_ = p;
        // The priority only matters to the worker, so a restart is needed only in threaded mode.
        reappliquer = threaded_;
    }
    if (reappliquer)
        appliquer();
}

void TThreadedTimer::setOnTimer(Evenement e)
{
    bool change = false;
    {
        std::unique_lock l(verrou_);
        // Only setting or clearing the callback restarts the timer; swapping one callback for
        // another keeps it running, and the next tick copies the new one.
        change = bool(on_timer_) != bool(e);
        on_timer_ = std::move(e);
    }
    if (change)
        appliquer();
}

void TThreadedTimer::Timer()
{
    Evenement e;
    {
        std::unique_lock l(verrou_);
        if (!enabled_ || detruit_ || !on_timer_)
            return;
        // The callback is copied under the lock and called without it, so it may call the setters
        // and may be replaced while it runs.
        e = on_timer_;
    }
    e(this);
}

void TThreadedTimer::suspendre_fil(std::unique_lock<std::mutex>& l)
{
    // Clearing en_marche_ and notifying wakes the worker out of its deadline wait, and it then
    // idles until it is resumed.
    en_marche_ = false;
    reveil_.notify_all();
    // A tick running on the worker ends before the caller goes on (unless the
    // tick itself is the caller).
    if (QThread::currentThread() != &fil_)
        while (tick_en_cours_)
            fin_tick_.wait(l);
}

void TThreadedTimer::appliquer()
{
    std::unique_lock l(verrou_);
    ++epoque_;  // ticks posted before this change no longer run
    const bool tourne = interval_ != 0 && enabled_ && on_timer_ && !detruit_;
    const bool sur_mon_fil = QThread::currentThread() == thread();
    // A Qt timer is stopped here, and a new one is started below, only on the object's own thread.
    if (id_minuterie_ != 0 && sur_mon_fil) {
        killTimer(id_minuterie_);
        id_minuterie_ = 0;
    }
    suspendre_fil(l);
    if (!tourne)
        return;
    // The worker is started once and afterwards only woken; its priority is reapplied each time.
    if (threaded_) {
        en_marche_ = true;
        if (!fil_.isRunning())
            fil_.start(priorite_);
        else
            fil_.setPriority(priorite_);
        reveil_.notify_all();
    } else if (sur_mon_fil) {
        id_minuterie_ = startTimer(interval_);
        // startTimer returns 0 when no timer can be created.
        if (id_minuterie_ == 0)
            throw erreur_ressources("Pas assez de timers disponibles");
    }
}

void TThreadedTimer::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != id_minuterie_) {
        QObject::timerEvent(e);
        return;
    }
    try {
        Timer();
    } catch (...) {
        dialogues::erreur(texte_exception(std::current_exception()));
    }
}

void TThreadedTimer::signaler_exception(const QString& texte)
{
    // The dialog is queued on the application object so it opens on the GUI thread rather than on
    // the worker; without an application nothing is shown.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [texte] { dialogues::erreur(texte); }, Qt::QueuedConnection);
}

void TThreadedTimer::tick_synchronise(std::unique_lock<std::mutex>& l)
{
    // Each posted tick gets a number. The worker waits until tick_fait_ reaches that number, or
    // until the timer stops, is re-applied or is destroyed, so stopping from the GUI thread never
    // waits on a tick that will not run.
    const std::uint64_t numero = ++tick_poste_;
    const std::uint64_t epoque = epoque_;
    QMetaObject::invokeMethod(
        this,
        [this, numero, epoque] {
            {
                std::unique_lock v(verrou_);
                // A tick from an older epoch returns without running; the worker has already
                // stopped waiting on the same epoch change.
                if (epoque != epoque_ || detruit_)
                    return;
            }
            try {
                Timer();
            } catch (...) {
                dialogues::erreur(texte_exception(std::current_exception()));
            }
            std::unique_lock v(verrou_);
            if (tick_fait_ < numero)
                tick_fait_ = numero;
            reveil_.notify_all();
        },
        Qt::QueuedConnection);
    while (tick_fait_ < numero && !arret_fil_ && en_marche_ && epoque == epoque_)
        reveil_.wait(l);
}

void TThreadedTimer::boucle_fil()
{
    std::unique_lock l(verrou_);
    while (!arret_fil_) {
        if (!en_marche_) {
            reveil_.wait(l);
            continue;
        }
        const std::uint64_t epoque = epoque_;
        // The deadline is recomputed from interval_ at each cycle.
        const auto echeance = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
        bool change = false;
        while (std::chrono::steady_clock::now() < echeance) {
            // A wake-up before the deadline with nothing changed (a finished synchronised tick, or
            // a spurious wake) goes back to waiting for the same deadline.
            if (reveil_.wait_until(l, echeance) == std::cv_status::timeout)
                break;
            if (arret_fil_ || !en_marche_ || epoque != epoque_) {
                change = true;
                break;
            }
        }
        if (change || arret_fil_ || !en_marche_ || epoque != epoque_ || !enabled_)
            continue;
        if (sync_) {
            tick_synchronise(l);
            continue;
        }
        // tick_en_cours_ lets suspendre_fil wait for this tick, and the lock is released so the
        // callback can use the setters.
        tick_en_cours_ = true;
        l.unlock();
        QString erreur;
        bool echec = false;
        try {
            Timer();
        } catch (...) {
            echec = true;
            erreur = texte_exception(std::current_exception());
        }
        // The exception is reported and the loop goes on ticking.
        if (echec)
            signaler_exception(erreur);
        l.lock();
        tick_en_cours_ = false;
        fin_tick_.notify_all();
    }
}
