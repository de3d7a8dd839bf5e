// A student's results per TP (TForm46), opened and printed from the grading
// page: text and its formats, the report of unmarked questions, printing one
// student or every student of the page.
#include <QtTest>

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>

#include "core/notation/calcul_resultats.h"
#include "core/variables.h"
#include "notation/resultats_eleve.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "pilote_notation.h"

using namespace fixture_notation;

namespace {

// Scans the document from its first block and returns the first block whose whole text equals
// texte, or an invalid block when no line matches exactly, so callers must pass a full line such
// as "Note : 10.0/20".
QTextBlock bloc(QTextEdit* e, const QString& texte)
{
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        if (b.text() == texte)
            return b;
    return {};
}

// Takes the format of the first fragment of the matching line; a missing line yields a default
// format, so gras and rouge are then false and the assertion fails instead of crashing.
QTextCharFormat format(QTextEdit* e, const QString& texte)
{
    const QTextBlock b = bloc(e, texte);
    return b.isValid() ? b.begin().fragment().charFormat() : QTextCharFormat();
}

// Any weight from Bold upward counts as bold, while rouge below needs the foreground to equal
// Qt::red exactly.
bool gras(const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }
bool rouge(const QTextCharFormat& f) { return f.foreground().color() == QColor(Qt::red); }

}  // namespace

// One TForm46 serves every test: it is created once, after the grading page, and deleted before
// that page is destroyed. init resets the globals and marks before each test, but the window keeps
// whatever text the previous test left in it.
class TestResultatsEleve : public QObject, public PiloteNotation {
    Q_OBJECT

    TForm46* page = nullptr;
    // The text area is looked up by its object name each time, so the result is nullptr if the
    // page has no child with that name.
    QTextEdit* texte() { return page->findChild<QTextEdit*>(QStringLiteral("RichEdit1")); }

private slots:
    void initTestCase()
    {
        creer_notation();
        page = new TForm46();
    }
    void cleanupTestCase()
    {
        delete page;
        detruire_notation();
    }
    void init()
    {
        reinitialiser_globales();
        preparer();
        // Martin: 3, 1 and nothing on TP1 (Barèmes 4, 2, 2); TP2 marked 5/5.
        noter(2, 1, TP1, {"3", "1", ""}).notes_competences[1] = 12.0;
        noter(2, 2, TP2, {"5"});
        noter(1, 1, TP1, {"4", "2", "2"});
        montrer_notation();
    }

    void resultats_d_un_eleve()
    {
        // An empty TP name means the student is chosen without a TP, and both of Martin's TPs
        // appear in the text.
        choisir(MARTIN, QString());
        RepondeurScripte r;
        QString montre;
        // The responder stands in for the user: it records which modal dialog was run and accepts
        // it, so exec returns at once.
        r.modal([&](QDialog* d) {
            montre = d->objectName();
            return QDialog::Accepted;
        });
        cliquer_bouton("Button3");
        QCOMPARE(montre, QStringLiteral("TForm46"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Résultats des élèves sur la notation des TP"));
        const QStringList lignes = texte()->toPlainText().split(u'\n');
        // The first TP block is the name, a rule of 154 dashes, the TP title, one line per
        // question, then the note, the competence line and blank separators. The next TP starts
        // with another rule.
        QCOMPARE(lignes.mid(0, 11),
                 QStringList({"MARTIN LéA", QString(154, u'-'), TP1, "1.1 : 3/4", "1.2 : 1/2", "2.1 : pas de note/2",
                              "", "Note : 10.0/20", "", "C1-1= 12.00\t ou\tC", ""}));
        QCOMPARE(lignes.mid(11, 3), QStringList({QString(154, u'-'), TP2, "1 : 5/5"}));

        QVERIFY(gras(format(texte(), "MARTIN LéA")));
        QVERIFY(gras(format(texte(), TP1)) && !rouge(format(texte(), TP1)));
        QVERIFY(!gras(format(texte(), "1.1 : 3/4")));
        QVERIFY(gras(format(texte(), "Note : 10.0/20")) && rouge(format(texte(), "Note : 10.0/20")));
        QVERIFY(rouge(format(texte(), "C1-1= 12.00\t ou\tC")));
        QVERIFY(texte()->isReadOnly());
        QCOMPARE(rapport(), QStringList{MARTIN + " - " + TP1 + " - Question : 2.1 - note vide"});
    }

    void sans_eleve_choisi_rien()
    {
        // With a student missing and only a TP chosen, Button3 opens no window and shows no
        // message.
        choisir(QString(), TP1);
        RepondeurScripte r;  // no window, no message
        cliquer_bouton("Button3");
        QVERIFY(r.demandes().isEmpty());
    }

    void imprimer_le_texte()
    {
        DossierTest dossier;
        // The page is filled directly with Martin's TP1 results, without going through Button3.
        page->afficher_texte(resultats_eleve(suivi, CLASSE, SEMESTRE, MARTIN, {TP1}, true));
        const QString pdf = dossier.chemin(QStringLiteral("eleve.pdf"));
        QSignalSpy imprimes(page, &TForm46::texte_imprime);
        {
            RepondeurScripte r;
            // An empty PDF path plays a cancelled print dialog, so imprimer returns false and no
            // texte_imprime is emitted.
            r.impression_pdf(QString());  // cancelled
            QVERIFY(!page->imprimer());
        }
        QCOMPARE(imprimes.count(), 0);
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        }
        QCOMPARE(imprimes.count(), 1);
        QVERIFY(lire_pdf(pdf).pages >= 1);
        QCOMPARE(imprimes.at(0).at(0).toString(), texte()->toPlainText());
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("/Title ()"));  // the job has no title
        }
        {
            RepondeurScripte r;
            // The PDF goes into a folder that was never created, so the job cannot start. Exactly
            // one message is expected, and the printed count stays at 1.
            r.impression_pdf(dossier.chemin(QStringLiteral("absent/eleve.pdf"))).ok();
            QVERIFY(!page->imprimer());  // the failure is said, never shown as printed
            QCOMPARE(r.textes().size(), 1);
        }
        QCOMPARE(imprimes.count(), 1);
    }

    void imprimer_tous_les_eleves()
    {
        DossierTest dossier;
        const QString pdf = dossier.chemin(QStringLiteral("tous.pdf"));
        QSignalSpy imprimes(page, &TForm46::texte_imprime);
        {
            RepondeurScripte r;
            r.impression_pdf(QString());  // cancelled: nothing printed
            cliquer_bouton("Button2");
        }
        QCOMPARE(imprimes.count(), 0);
        {
            RepondeurScripte r;  // one print dialog, no window shown
            r.impression_pdf(pdf);
            cliquer_bouton("Button2");
        }
        QVERIFY(!page->isVisible());
        // One signal per student, in the order Dupont, Martin, Durand; the first line of each text
        // is the student's name.
        QCOMPARE(imprimes.count(), 3);
        const QStringList eleves{DUPONT, MARTIN, DURAND};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(imprimes.at(i).at(0).toString().section(u'\n', 0, 0), eleves[i]);
        QVERIFY(imprimes.at(1).at(0).toString().contains(QStringLiteral("Note : 10.0/20")));
        // Into a file, one document: every student is in it, each from a new page;
        // the last student's text stays in the window.
        const QStringList pages = textes_pages_pdf(pdf);
        QCOMPARE(pages.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(pages[i].startsWith(eleves[i]), qPrintable(pages[i]));
        QVERIFY(pages[1].contains(QStringLiteral("Note : 10.0/20")));
        // After printing all students, only Durand's name is left in the window, and it is not
        // bold.
        QCOMPARE(texte()->toPlainText(), DURAND);
        QVERIFY(!gras(format(texte(), DURAND)));
        QCOMPARE(rapport(), QStringList{MARTIN + " - " + TP1 + " - Question : 2.1 - note vide"});

        // A printer that cannot start is said once.
        imprimes.clear();
        RepondeurScripte r;
        // The failing printer is tried once for all students: a single message and no signal.
        r.impression_pdf(dossier.chemin(QStringLiteral("absent/tous.pdf"))).ok();
        cliquer_bouton("Button2");
        QCOMPARE(r.textes().size(), 1);
        QCOMPARE(imprimes.count(), 0);
    }
};

QTEST_MAIN(TestResultatsEleve)
#include "tst_resultats_eleve.moc"
