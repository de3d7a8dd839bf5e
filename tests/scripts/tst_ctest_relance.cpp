// The run of the test suite (scripts/ctest_relance.sh) on stand-in tests: small
// ctest projects whose tests print what a test program prints and exit as it
// would. A test that failed only because LeakSanitizer's tracer crashed at
// exit (exit code 1, the tracer's lines, clean totals) is run once more and
// that run decides; any other failure, a signal or a timeout among them, fails
// the run at once, with no test run again.
#include <QtTest>

#include <QDir>

#include "support/dossier_test.h"
#include "support/processus_test.h"

namespace {

const QString TOTAUX_REUSSIS = QStringLiteral("Totals: 36 passed, 0 failed, 0 skipped, 0 blacklisted, 812ms\n");
const QString SIGNAL_TRACEUR = QStringLiteral("Tracer caught signal 11: addr=0x0 pc=0x7f3a1c2b4e10 sp=0x7f3a18dfe9a0\n");
const QString ERREUR_FATALE_LSAN = QStringLiteral(
    "==4242==LeakSanitizer has encountered a fatal error.\n"
    "==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1\n"
    "==4242==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n");

// What a stand-in prints on its standard output, on its error output, and how
// it ends: an exit code, a signal sent to itself when `signal` is set, or a
// wait past its time limit when `bloque` is set.
struct conduite {
    QString sortie;
    QString erreurs;
    int code = 0;
    QString signal;
    bool bloque = false;
};

conduite conduite_nommee(const QString& nom)
{
    const QString debut = QStringLiteral("********* Start testing of tst_remplacant *********\n"
                                         "PASS   : TestRemplacant::initTestCase()\n"
                                         "PASS   : TestRemplacant::cas()\n");
    const QString fin = QStringLiteral("********* Finished testing of tst_remplacant *********\n");
    const QString traceur = SIGNAL_TRACEUR + ERREUR_FATALE_LSAN;
    if (nom == "reussi")
        return {debut + TOTAUX_REUSSIS + fin, {}, 0, {}};
    if (nom == "traceur")  // the sanitizer's exit code when it does not abort
        return {debut + TOTAUX_REUSSIS + fin, traceur, 1, {}};
    if (nom == "traceur et SIGSEGV")
        return {debut + TOTAUX_REUSSIS + fin, traceur, 0, QStringLiteral("SEGV")};
    if (nom == "traceur et SIGABRT")
        return {debut + TOTAUX_REUSSIS + fin, traceur, 0, QStringLiteral("ABRT")};
    if (nom == "traceur et delai depasse")
        return {debut + TOTAUX_REUSSIS + fin, traceur, 0, {}, true};
    if (nom == "traceur et code 2")
        return {debut + TOTAUX_REUSSIS + fin, traceur, 2, {}};
    if (nom == "traceur et QFATAL")  // printed by a program the test ran
        return {debut + QStringLiteral("QFATAL : TestAutre::cas() Fichier introuvable\n") + TOTAUX_REUSSIS + fin,
                traceur, 1, {}};
    if (nom == "signal du traceur seul")
        return {debut + TOTAUX_REUSSIS + fin, SIGNAL_TRACEUR, 1, {}};
    if (nom == "erreur fatale seule")
        return {debut + TOTAUX_REUSSIS + fin, ERREUR_FATALE_LSAN, 1, {}};
    if (nom == "controle echoue")
        return {debut
                    + QStringLiteral("FAIL!  : TestRemplacant::autre() Compared values are not the same\n"
                                     "   Actual   (a): 1\n   Expected (b): 2\n"
                                     "Totals: 35 passed, 1 failed, 0 skipped, 0 blacklisted, 812ms\n")
                    + fin,
                {}, 1, {}};
    if (nom == "traceur et controle echoue")
        return {debut
                    + QStringLiteral("FAIL!  : TestRemplacant::autre() 'ok' returned FALSE. ()\n"
                                     "Totals: 35 passed, 1 failed, 0 skipped, 0 blacklisted, 812ms\n")
                    + fin,
                traceur, 1, {}};
    if (nom == "traceur et FAIL! sous des totaux sans echec")  // printed by a program the test ran
        return {debut + QStringLiteral("FAIL!  : TestAutre::cas() 'ok' returned FALSE. ()\n") + TOTAUX_REUSSIS + fin,
                traceur, 1, {}};
    if (nom == "traceur et totaux en echec")
        return {debut + QStringLiteral("Totals: 35 passed, 1 failed, 0 skipped, 0 blacklisted, 812ms\n") + fin, traceur,
                1, {}};
    if (nom == "traceur et AddressSanitizer")
        return {debut + TOTAUX_REUSSIS + fin,
                QStringLiteral("==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n")
                    + traceur,
                1, {}};
    if (nom == "traceur et UBSan")
        return {debut + TOTAUX_REUSSIS + fin,
                QStringLiteral("core/notation/calcul.cpp:42:17: runtime error: signed integer overflow\n") + traceur, 1,
                {}};
    if (nom == "traceur et fuites")
        return {debut + TOTAUX_REUSSIS + fin,
                QStringLiteral("==4242==ERROR: LeakSanitizer: detected memory leaks\n\n"
                               "Direct leak of 64 byte(s) in 1 object(s) allocated from:\n")
                    + traceur,
                1, {}};
    if (nom == "traceur sans totaux")  // ended before its last check
        return {debut, traceur, 1, {}};
    if (nom == "plantage")
        return {debut, {}, 0, QStringLiteral("SEGV")};
    qFatal("conduite inconnue : %s", qPrintable(nom));
}

}  // namespace

class TestCtestRelance : public QObject {
    Q_OBJECT

    // Writes a ctest project of stand-ins into `dossier` and configures it in
    // its "construction" folder. Each stand-in is "name: behaviour of the first
    // run, behaviour of the later runs" (the last one given repeats); it
    // counts its runs in name.executions. A stand-in that may wait has a time
    // limit of 2 s.
    static bool preparer(const DossierTest& dossier, const QStringList& remplacants)
    {
        QByteArray projet = "cmake_minimum_required(VERSION 3.25)\nproject(remplacants LANGUAGES NONE)\nenable_testing()\n";
        for (const QString& r : remplacants) {
            const QString nom = r.section(u':', 0, 0).trimmed();
            const QStringList conduites = r.section(u':', 1).split(u',');
            QByteArray script = "n=$(( $(cat " + nom.toUtf8() + ".executions 2>/dev/null || echo 0) + 1 ))\n"
                                "echo $n > " + nom.toUtf8() + ".executions\n";
            bool bloque = false;
            for (int i = 0; i < conduites.size(); ++i) {
                const conduite c = conduite_nommee(conduites[i].trimmed());
                const QString fichier = QStringLiteral("%1.%2").arg(nom).arg(i + 1);
                dossier.ecrire(fichier + QStringLiteral(".sortie"), c.sortie.toUtf8());
                dossier.ecrire(fichier + QStringLiteral(".erreurs"), c.erreurs.toUtf8());
                bloque = bloque || c.bloque;
                // exec: the process ctest ends at the time limit is the one that holds the output open
                const QByteArray fin = c.bloque             ? QByteArray("exec sleep 60")
                                       : c.signal.isEmpty() ? "exit " + QByteArray::number(c.code)
                                                            : "kill -s " + c.signal.toUtf8() + " $$";
                script += (i + 1 < conduites.size() ? "if [ $n -eq " + QByteArray::number(i + 1) + " ]; then\n"
                                                    : QByteArray("if true; then\n"))
                          + "  cat " + fichier.toUtf8() + ".sortie\n  cat " + fichier.toUtf8() + ".erreurs >&2\n  " + fin
                          + "\nfi\n";
            }
            dossier.ecrire(nom + QStringLiteral(".sh"), script);
            projet += "add_test(NAME " + nom.toUtf8() + " COMMAND sh " + dossier.chemin(nom).toUtf8()
                      + ".sh WORKING_DIRECTORY " + dossier.chemin().toUtf8() + ")\n";
            if (bloque)
                projet += "set_tests_properties(" + nom.toUtf8() + " PROPERTIES TIMEOUT 2)\n";
        }
        dossier.ecrire(QStringLiteral("CMakeLists.txt"), projet);
        const issue_processus issue = executer(QStringLiteral("cmake"), {QStringLiteral("-S"), dossier.chemin(),
                                                                         QStringLiteral("-B"),
                                                                         dossier.chemin(QStringLiteral("construction"))});
        if (issue.code != 0)
            qWarning().noquote() << issue.sortie;
        return issue.code == 0;
    }

    static int executions(const DossierTest& dossier, const QString& nom)
    {
        return dossier.lire(nom + QStringLiteral(".executions")).trimmed().toInt();
    }

    static issue_processus lancer_suite(const DossierTest& dossier)
    {
        return executer(QStringLiteral("bash"), {dossier_sources() + QStringLiteral("/scripts/ctest_relance.sh"),
                                                 dossier.chemin(QStringLiteral("construction")), QStringLiteral("-j2")});
    }

private slots:
    void relance_des_plantages_du_traceur_data()
    {
        QTest::addColumn<QStringList>("remplacants");
        QTest::addColumn<bool>("reussit");
        QTest::addColumn<QStringList>("relances");        // named as run again
        QTest::addColumn<QStringList>("autres_echecs");   // named as failed for another reason
        QTest::addColumn<QStringList>("nombre_executions");  // "name=runs"

        QTest::newRow("tout réussit") << QStringList{"a: reussi", "b: reussi"} << true << QStringList{}
                                      << QStringList{} << QStringList{"a=1", "b=1"};
        QTest::newRow("plantage du traceur puis réussite")
            << QStringList{"a: reussi", "fiche: traceur, reussi"} << true << QStringList{"fiche"} << QStringList{}
            << QStringList{"a=1", "fiche=2"};
        QTest::newRow("plantages du traceur dans deux tests")
            << QStringList{"a: traceur, reussi", "b: erreur fatale seule, reussi", "c: reussi"} << true
            << QStringList{"a", "b"} << QStringList{} << QStringList{"a=2", "b=2", "c=1"};
        QTest::newRow("signal du traceur seul") << QStringList{"a: signal du traceur seul, reussi"} << true
                                                << QStringList{"a"} << QStringList{} << QStringList{"a=2"};
        QTest::newRow("erreur fatale de LeakSanitizer seule")
            << QStringList{"a: erreur fatale seule, reussi"} << true << QStringList{"a"} << QStringList{}
            << QStringList{"a=2"};
        QTest::newRow("la relance plante encore") << QStringList{"a: traceur"} << false << QStringList{"a"}
                                                  << QStringList{} << QStringList{"a=2"};
        QTest::newRow("la relance échoue un contrôle")
            << QStringList{"a: traceur, controle echoue"} << false << QStringList{"a"} << QStringList{}
            << QStringList{"a=2"};
        QTest::newRow("un autre test échoue un contrôle")
            << QStringList{"a: traceur, reussi", "b: controle echoue, reussi"} << false << QStringList{}
            << QStringList{"b"} << QStringList{"a=1", "b=1"};
        QTest::newRow("un autre test plante, traceur compris")
            << QStringList{"a: traceur, reussi", "b: traceur et SIGSEGV, reussi"} << false << QStringList{}
            << QStringList{"b"} << QStringList{"a=1", "b=1"};
        // The tracer's lines and clean totals, but a crash, a hang, an exit code
        // other than the sanitizer's or a fatal message: a real fault.
        for (const char* autre : {"traceur et SIGSEGV", "traceur et SIGABRT", "traceur et delai depasse",
                                  "traceur et code 2", "traceur et QFATAL", "controle echoue",
                                  "traceur et controle echoue",
                                  "traceur et FAIL! sous des totaux sans echec", "traceur et totaux en echec",
                                  "traceur et AddressSanitizer", "traceur et UBSan", "traceur et fuites",
                                  "traceur sans totaux", "plantage"})
            QTest::newRow(autre) << QStringList{QStringLiteral("a: %1, reussi").arg(autre)} << false << QStringList{}
                                 << QStringList{"a"} << QStringList{"a=1"};
    }

    void relance_des_plantages_du_traceur()
    {
        QFETCH(QStringList, remplacants);
        QFETCH(bool, reussit);
        QFETCH(QStringList, relances);
        QFETCH(QStringList, autres_echecs);
        QFETCH(QStringList, nombre_executions);
        DossierTest dossier;
        QVERIFY(preparer(dossier, remplacants));

        const issue_processus issue = lancer_suite(dossier);
        QVERIFY2((issue.code == 0) == reussit, qPrintable(issue.sortie));
        QVERIFY(issue.code >= 0);
        for (const QString& n : nombre_executions)
            QCOMPARE(executions(dossier, n.section(u'=', 0, 0)), n.section(u'=', 1).toInt());

        // The output says which tests were run again and why, or which failed otherwise.
        static const QRegularExpression relance(QStringLiteral("crashed at exit .*\\n.*, in: (.*)\\n"));
        const QRegularExpressionMatch m = relance.match(issue.sortie);
        QCOMPARE(m.hasMatch() ? m.captured(1).split(u' ') : QStringList{}, relances);
        if (!relances.isEmpty())
            QVERIFY(issue.sortie.contains(QStringLiteral("Running these tests once more; that run decides.")));
        static const QRegularExpression autres(QStringLiteral("not run again: (.*)\\n"));
        const QRegularExpressionMatch a = autres.match(issue.sortie);
        QCOMPARE(a.hasMatch() ? a.captured(1).split(u' ') : QStringList{}, autres_echecs);
    }
};

QTEST_GUILESS_MAIN(TestCtestRelance)
#include "tst_ctest_relance.moc"
