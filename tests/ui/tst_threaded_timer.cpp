/*
 * Checks TThreadedTimer's defaults and its silence with no interval or no handler. It checks that
 * disabling stops ticks and enabling brings them back, and which thread runs a tick in each mode.
 * It checks that a posted synchronous tick neither holds up destruction nor runs after destruction
 * or disabling. An exception thrown by the handler is shown as an error dialog while ticks go on,
 * and the worker's priority follows the setting. Silence is measured by the ticks of a separate
 * Reference timer, not by time.
 */
#include <QtTest>

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/threaded_timer.h"

// Counts the ticks of a fast reference timer, so a test waits on counts and
// never on durations to show that another timer stayed silent.
class Reference {
public:
    Reference()
    {
        // Asynchronous at 1 ms, so ticks run on the timer's own thread; this is why the counter is
        // atomic.
        minuterie.setSyncEvent(false);
        minuterie.setInterval(1);
        minuterie.setOnTimer([this](QObject*) { ++ticks; });
    }
    void attendre(int n)
    {
        // Waits for n ticks beyond the count at the call, up to 20 s.
        const int depart = ticks.loadAcquire();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.loadAcquire() >= depart + n, 20000);
    }
    QAtomicInt ticks{0};
    TThreadedTimer minuterie;
};

class TestThreadedTimer : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so state left by one test does not reach the next.
    void init() { reinitialiser_globales(); }

    void defauts()
    {
        TThreadedTimer t;
        QVERIFY(t.Enabled());
        QCOMPARE(t.Interval(), 1000);
        QVERIFY(t.SyncEvent());
        QVERIFY(t.Threaded());
        QCOMPARE(t.ThreadPriority(), QThread::NormalPriority);
        // No handler is set by default.
        QVERIFY(!t.aOnTimer());
    }

    void sans_intervalle_ni_evenement_pas_de_tick()
    {
        QAtomicInt a{0};
        TThreadedTimer zero;
        zero.setSyncEvent(false);
        zero.setInterval(0);
        zero.setOnTimer([&](QObject*) { ++a; });
        TThreadedTimer sans_evenement;
        sans_evenement.setSyncEvent(false);
        sans_evenement.setInterval(1);
        TThreadedTimer non_filaire;
        non_filaire.setThreaded(false);
        non_filaire.setInterval(0);
        non_filaire.setOnTimer([&](QObject*) { ++a; });
        Reference ref;
        // 30 reference ticks give the other timers time in which they would have ticked.
        ref.attendre(30);
        QCOMPARE(a.loadAcquire(), 0);
        // A timer with no handler does not even start its worker thread.
        QVERIFY(!sans_evenement.fil()->isRunning());
    }

    void desactiver_arrete_les_ticks_data()
    {
        QTest::addColumn<bool>("synchro");
        QTest::addColumn<bool>("filaire");
        QTest::newRow("fil") << false << true;
        QTest::newRow("fil synchronise") << true << true;
        QTest::newRow("minuterie Qt") << false << false;
    }
    void desactiver_arrete_les_ticks()
    {
        QFETCH(bool, synchro);
        QFETCH(bool, filaire);
        QAtomicInt n{0};
        TThreadedTimer t;
        t.setSyncEvent(synchro);
        t.setThreaded(filaire);
        t.setInterval(1);
        t.setOnTimer([&](QObject*) { ++n; });
        QTRY_VERIFY_WITH_TIMEOUT(n.loadAcquire() >= 3, 20000);
        t.setEnabled(false);
        const int arret = n.loadAcquire();
        Reference ref;
        ref.attendre(30);
        // The count stays frozen over 30 reference ticks.
        QCOMPARE(n.loadAcquire(), arret);
        // Enabled again, it ticks again.
        t.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(n.loadAcquire() >= arret + 3, 20000);
    }

    void fil_des_ticks_data()
    {
        QTest::addColumn<bool>("synchro");
        QTest::addColumn<bool>("filaire");
        QTest::newRow("synchronise: fil de l'interface") << true << true;
        QTest::newRow("asynchrone: fil de la minuterie") << false << true;
        QTest::newRow("minuterie Qt: fil de l'interface") << false << false;
    }
    void fil_des_ticks()
    {
        QFETCH(bool, synchro);
        QFETCH(bool, filaire);
        std::atomic<QThread*> fil{nullptr};
        std::atomic<QObject*> source{nullptr};
        TThreadedTimer t;
        t.setSyncEvent(synchro);
        t.setThreaded(filaire);
        t.setInterval(1);
        t.setOnTimer([&](QObject* emetteur) {
            source = emetteur;
            fil = QThread::currentThread();
        });
        QTRY_VERIFY_WITH_TIMEOUT(fil.load() != nullptr, 20000);
        // The handler receives the timer as its sender.
        QCOMPARE(source.load(), static_cast<QObject*>(&t));
        // Synchronous or unthreaded ticks run on the GUI thread; asynchronous threaded ones run on
        // the timer's own thread.
        if (synchro || !filaire)
            QCOMPARE(fil.load(), qApp->thread());
        else
            QCOMPARE(fil.load(), static_cast<QThread*>(const_cast<QThread*>(t.fil())));
    }

    // The worker posts a tick and waits for it; destroying the timer on the GUI
    // thread (which does not run the tick meanwhile) must not wait for it.
    void destruction_avec_tick_synchronise_en_attente()
    {
        auto n = std::make_shared<QAtomicInt>(0);
        auto t = std::make_unique<TThreadedTimer>();
        t->setInterval(1);
        t->setOnTimer([n](QObject*) { ++*n; });
        // The GUI thread processes no events while it sleeps, so a posted synchronous tick stays
        // queued.
        QThread::msleep(50);  // leaves the worker time to post a tick
        QElapsedTimer chrono;
        chrono.start();
        t.reset();
        QVERIFY(chrono.elapsed() < 2000);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // Events processed after destruction show that the posted tick was dropped.
        QCOMPARE(n->loadAcquire(), 0);
    }

    void tick_poste_avant_desactivation_ne_tourne_pas()
    {
        QAtomicInt n{0};
        TThreadedTimer t;
        t.setInterval(1);
        t.setOnTimer([&](QObject*) { ++n; });
        QThread::msleep(50);
        // Disabling drops ticks that were already posted.
        t.setEnabled(false);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(n.loadAcquire(), 0);
    }

    void exception_sur_le_fil_montree_et_ticks_continuent()
    {
        RepondeurScripte rep;
        // Scripts the answer to the one error dialog expected.
        rep.ok();
        QAtomicInt n{0};
        TThreadedTimer t;
        t.setSyncEvent(false);
        t.setInterval(1);
        t.setOnTimer([&](QObject*) {
            // fetchAndAddOrdered returns the previous value, so only the first tick throws.
            if (n.fetchAndAddOrdered(1) == 0)
                throw std::runtime_error("Erreur de dessin");
        });
        // Five ticks show the timer kept running after the exception.
        QTRY_VERIFY_WITH_TIMEOUT(n.loadAcquire() >= 5, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(rep.textes(), QStringList{QStringLiteral("Erreur de dessin")}, 20000);
        QCOMPARE(rep.demandes().first().genre, dialogues::Genre::Erreur);
    }

    void priorite_du_fil()
    {
        QAtomicInt n{0};
        TThreadedTimer t;
        t.setSyncEvent(false);
        t.setThreadPriority(QThread::LowPriority);
        t.setInterval(1);
        t.setOnTimer([&](QObject*) { ++n; });
        // Waits for a tick so the worker thread exists before its priority is read.
        QTRY_VERIFY_WITH_TIMEOUT(n.loadAcquire() >= 1, 20000);
        QCOMPARE(t.fil()->priority(), QThread::LowPriority);
        // A new priority applies at once to a thread that is already running.
        t.setThreadPriority(QThread::HighPriority);
        QCOMPARE(t.fil()->priority(), QThread::HighPriority);
    }
};

QTEST_MAIN(TestThreadedTimer)
#include "tst_threaded_timer.moc"
