// The key-competence report window.
#include <QPlainTextEdit>
#include <QtTest>

#include "support/repondeur_scripte.h"
#include "tp/propriete_TP.h"
#include "support/pages_test.h"

class TestProprieteTP : public QObject {
    Q_OBJECT

private slots:
    // Globals are reset before each test.
    void init() { reinitialiser_globales();    }

    void rapport_affiche()
    {
        // The TP is zero-initialised and then passed to effacer_TP before tasks 1 to 3 receive
        // competences 23, 31 and 12 with 6, 4 and 1 points and markers A1 to A3.
        enregistrement_TP tp{};
        effacer_TP(tp);
        const int competences[] = {23, 31, 12};
        const char* points[] = {"6", "4", "1"};
        for (int i = 1; i <= 3; ++i) {
            tp.taches[i].competence = competences[i - 1];
            tp.taches[i].bareme = QString::fromLatin1(points[i - 1]);
            tp.taches[i].repere = QStringLiteral("A%1").arg(i);
        }
        const competences_cles cles = calculer_competences_cles(tp, 20, QStringLiteral("C"));

        RepondeurScripte r;
        QString evaluees, non_evaluees, bareme, titre;
        bool lecture_seule = false;
        // The handler reads the title, the three Memo texts and Memo3's read-only flag while the
        // dialog runs modally, then returns 0 to close it.
        r.modal([&](QDialog* d) -> int {
            titre = d->windowTitle();
            evaluees = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            non_evaluees = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->toPlainText();
            bareme = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))->toPlainText();
            lecture_seule = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))->isReadOnly();
            return 0;
        });
        afficher_proprietes_TP(cles);
        QCOMPARE(titre, QStringLiteral("Propriétés du TP"));
        QVERIFY(lecture_seule);
        // C23 and C31 are listed as evaluated and C12 as not, each with its task's points.
        QCOMPARE(evaluees, QStringLiteral("C23/ 6 points\nC31/ 4 points"));
        QCOMPARE(non_evaluees, QStringLiteral("C12/ 1 points"));
        // Memo3 must read C23/12 and C31/ 8 for the 6 and 4 points given above.
        QCOMPARE(bareme, QStringLiteral("C23/12\nC31/ 8"));
    }
};

QTEST_MAIN(TestProprieteTP)
#include "tst_propriete_TP.moc"
