// The work sheet page: layout, line limits, save with or without association,
// open, the close questions, the activity types and the tracking-file hooks.
#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "core/cp1252.h"
#include "core/variablesbepseid.h"
#include "fiche/choix_fiche.h"
#include "fiche/fiche.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Tests the work sheet page TForm7 together with the main window TForm1. The tests cover its fixed
// geometry and widget positions, wheel scrolling, typing limits and Windows-1252 filtering, block
// line limits, saving and opening .SEN files, undo across sheets, the save, association and close
// questions, and the tracking-file notifications. Each test builds a Programme holding a test
// folder and both windows. A RepondeurScripte queues answers (ok, oui, non, chemin) for the
// questions and file dialogs in the order they come and records the texts shown. init calls
// reinitialiser_globales, and the tests check globals such as fiche_modifiee, suivi and
// classe_courante after each action.
const QString LIGNES = QStringLiteral("Nombre de lignes maximal dépassé !...");
// Asked on save only when the association box is enabled but unchecked, as the
// matrice_enregistrement rows show.
const QString ASSOCIER = QStringLiteral("Voulez vous associer les savoirs à l'outil de suivi ?");
const QString ENREGISTRER_FICHE = QStringLiteral("Voulez vous enregistrer la fiche ?");
// The last question of a close; answering no keeps the page open.
const QString FERMER = QStringLiteral("Fermer l'application ?");

// The main window and the sheet page, in a program folder of their own.
struct Programme {
    DossierTest dossier;
    std::unique_ptr<TForm1> principal = std::make_unique<TForm1>();
    std::unique_ptr<TForm7> page = std::make_unique<TForm7>();
    ~Programme()
    {
        page.reset();
        principal.reset();
    }
    // The memo for a block, taken from the page's memos array.
    MemoFiche* memo(bloc_fiche b) const { return page->memos[b]; }
    // Raw bytes of a file in the program folder, for byte-level checks of saved sheets.
    QByteArray sen(const QString& nom) const { return dossier.lire(nom); }
};

// Each visual line of the memo as laid out now. For each paragraph block it takes the slice of
// text each layout line covers, so the layout must be current, hence processEvents before the
// callers use it.
QStringList lignes_du_layout(const QPlainTextEdit* memo)
{
    QStringList l;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            l << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength());
    return l;
}

// A QLineEdit's text, otherwise the QPlainTextEdit's plain text.
QString texte_champ(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return qobject_cast<const QPlainTextEdit*>(w)->toPlainText();
}

// One wheel event at the widget's centre. huitiemes is the vertical angle delta in eighths of a
// degree: 120 is one notch, and a negative value turns toward the user, scrolling down.
void molette(QWidget* cible, int huitiemes)
{
    const QPointF ici(cible->width() / 2, cible->height() / 2);
    QWheelEvent e(ici, cible->mapToGlobal(ici), {}, QPoint(0, huitiemes), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(cible, &e);
}

}  // namespace

class TestFiche : public QObject {
    Q_OBJECT

private slots:
    // Before each test, the program's globals go back to their starting values.
    void init() { reinitialiser_globales(); }

    void disposition()
    {
        Programme p;
        p.principal->Fiche1Click();
        TForm7& f = *p.page;
        QVERIFY(f.isVisible());
        QCoreApplication::processEvents();
        // The frame must fit a 1021 by 768 area while the client area stays at least 1010 by 750.
        QVERIFY(f.frameGeometry().width() <= 1021 && f.frameGeometry().height() <= 768);
        QVERIFY(f.width() >= 1010 && f.height() >= 750);
        // Equal minimum and maximum sizes: the page cannot be resized.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.windowTitle(), QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Fiche"));
        QCOMPARE(f.defilement->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(f.panneau->y(), 10);
        // Expected geometry of each named control, in the panel's coordinates.
        const QList<QPair<QString, QRect>> attendus = {
            {"repere", {657, 46, 81, 17}},        {"ComboBox3", {656, 68, 81, 21}},
            {"ComboBox1", {224, 100, 105, 26}},   {"ComboBox2", {312, 136, 153, 24}},
            {"Button1", {48, 170, 49, 18}},       {"centre_interet", {104, 170, 641, 17}},
            {"systeme", {104, 196, 289, 17}},     {"lieu", {496, 196, 249, 17}},
            {"SpeedButton1", {400, 260, 153, 18}}, {"SpeedButton2", {400, 484, 137, 18}},
            {"SpeedButton3", {400, 714, 113, 18}}, {"associer_suivi_savoirs", {544, 484, 201, 17}},
            {"prerequis", {48, 280, 337, 121}},   {"en_ayant", {48, 432, 337, 121}},
            {"on_demande", {48, 584, 337, 121}},  {"criteres_evaluation", {48, 736, 337, 185}},
            {"taches", {408, 280, 337, 185}},     {"savoirs", {408, 504, 337, 185}},
            {"competences", {408, 736, 337, 185}}, {"evaluation", {48, 968, 473, 113}},
            {"temps_prevu", {625, 948, 81, 17}},
        };
        for (const auto& [nom, r] : attendus) {
            QWidget* w = f.panneau->findChild<QWidget*>(nom);
            QVERIFY2(w, qPrintable(nom));
            QCOMPARE(w->geometry(), r);
        }
        QCOMPARE(f.panneau->findChild<QLabel*>("Label1")->pos(), QPoint(168, 234));
        // Disabled on a fresh page; the tracking file's opening notification enables it.
        QVERIFY(!f.associer_suivi_savoirs->isEnabled());
        QStringList types;
        for (int i = 0; i < f.type_activite->count(); ++i)
            types << f.type_activite->itemText(i);
        // The starting activity types followed by the two command items.
        QCOMPARE(types, types_activites_depart() + QStringList({"Ajouter", "Supprimer"}));
        QCOMPARE(f.libelle_type->text(), QStringLiteral("Travaux pratiques"));
        QCOMPARE(f.champ_professionnel->count(), 7);
        // The class starts at 1 before any level is chosen.
        QCOMPARE(classe_courante, 1);
    }

    void molette_dix_pixels()
    {
        Programme p;
        p.page->afficher_fiche();
        QScrollBar* barre = p.page->defilement->verticalScrollBar();
        // The maximum must exceed 30 so that the values below are not clamped.
        QVERIFY(barre->maximum() > 30);
        QWidget* vue = p.page->defilement->viewport();
        QWheelEvent vers_soi(QPointF(5, 5), vue->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -240), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &vers_soi);
        // -240 is two notches toward the user: 2 × 10 = 20 pixels down.
        QCOMPARE(barre->value(), 20);
        QWheelEvent loin(QPointF(5, 5), vue->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &loin);
        // +120 is one notch back: 20 − 10 = 10.
        QCOMPARE(barre->value(), 10);
    }

    // Over any control of the page the wheel scrolls the page by 10 pixels a
    // notch; it never changes a combo box nor opens the activity-type windows.
    void molette_ne_fait_que_defiler_data()
    {
        QTest::addColumn<QString>("nom");
        // Combo boxes, line edits, a memo, the check box, buttons, a label, an image and the
        // scroll bar itself.
        for (const char* nom : {"ComboBox3", "ComboBox1", "ComboBox2", "repere", "temps_prevu", "prerequis",
                                "evaluation", "associer_suivi_savoirs", "Button1", "SpeedButton2", "Label1",
                                "Image1", "barre"})
            QTest::newRow(nom) << QString::fromLatin1(nom);
    }
    void molette_ne_fait_que_defiler()
    {
        QFETCH(QString, nom);
        Programme p;
        p.page->afficher_fiche();
        QCoreApplication::processEvents();
        TForm7& f = *p.page;
        // Every state is set away from its default, so a change made by the wheel would show in
        // the checks below.
        f.associer_suivi_savoirs->setEnabled(true);
        p.memo(PREREQUIS)->setPlainText(QStringLiteral("1\n2\n3\n4\n5"));
        f.niveau->setCurrentIndex(1);
        classe_courante = 2;
        fiche_modifiee = false;
        QScrollBar* barre = f.defilement->verticalScrollBar();
        QWidget* cible = nom == "barre" ? static_cast<QWidget*>(barre) : f.panneau->findChild<QWidget*>(nom);
        QVERIFY(cible);
        // Starting at 100 lets both directions show: 100 + 20 = 120, then 120 − 10 = 110, then
        // back to 120.
        barre->setValue(100);
        RepondeurScripte r;  // no window and no message
        molette(cible, -240);
        QCOMPARE(barre->value(), 120);
        molette(cible, 120);
        QCOMPARE(barre->value(), 110);
        molette(cible, -120);
        QCOMPARE(barre->value(), 120);
        QCOMPARE(f.niveau->currentIndex(), 1);
        QCOMPARE(f.champ_professionnel->currentIndex(), 0);
        QCOMPARE(f.type_activite->currentIndex(), 0);
        QCOMPARE(f.libelle_type->text(), QStringLiteral("Travaux pratiques"));
        QCOMPARE(classe_courante, 2);
        QVERIFY(!f.associer_suivi_savoirs->isChecked());
        QVERIFY(!fiche_modifiee);
        // The wheel raised no question, message or window.
        QCOMPARE(r.demandes().size(), 0);
    }

    // Typing and pasting stop at the limit and refuse what Windows-1252 cannot
    // hold; the program's own texts are shown whole.
    void limites_de_saisie()
    {
        Programme p;
        p.page->afficher_fiche();
        taper(p.page->repere, QStringLiteral("ABCDEFGHIJKL"));
        // Twelve characters typed, ten kept: ten is the limit of the reference field.
        QCOMPARE(p.page->repere->text(), QStringLiteral("ABCDEFGHIJ"));
        QVERIFY(fiche_modifiee);
        {
            RepondeurScripte r;
            // Ω is not in Windows-1252, so it is refused with a message that is acknowledged here.
            r.ok();
            taper(p.page->lieu, QStringLiteral("Ω"));
            QCOMPARE(p.page->lieu->text(), QString());
        }
        contenu_fiche c;
        c.centre_interet = QString(40, QLatin1Char('c'));
        fiche_modifiee = false;
        // Text shown by the program is not cut: 40 characters stay, although typing would stop at
        // 23, and the sheet is not marked modified.
        p.page->montrer_contenu(c);
        QCOMPARE(p.page->centre_interet->text().size(), 40);
        QVERIFY(!fiche_modifiee);
        // The line edit keeps Qt's default maxLength, so its limit is not enforced through that
        // property.
        QCOMPARE(p.page->centre_interet->maxLength(), 32767);
        QApplication::clipboard()->setText(QString(400, QLatin1Char('i')));
        p.memo(PREREQUIS)->paste();
        // A paste of 400 characters into the prerequisites keeps 322.
        QCOMPARE(p.memo(PREREQUIS)->toPlainText().size(), 322);
        QVERIFY(fiche_modifiee);
    }

    // Whatever brings the text in (an input method's commit, a paste), each field
    // keeps to Windows-1252 and to its length.
    void saisie_par_methode_et_collage_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("moyen");  // "methode", "collage" or "touches" (Return, Insert, Escape, F2)
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("apres");
        // Only the first refused character is named: "ŝĉ∑" gives a message about "ŝ".
        QTest::addColumn<QString>("refuse");  // the character the message names, or ""
        const QString vingt_et_un = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
        QTest::newRow("repere, hors code page") << "repere" << "methode" << "" << "ŝĉ∑" << "" << "ŝ";
        QTest::newRow("repere, 21 caractères") << "repere" << "methode" << "" << vingt_et_un << "ABCDEFGHIJ" << "";
        // A dead key composing ê is accepted like a plain character.
        QTest::newRow("repere, touche morte") << "repere" << "methode" << "TP" << "ê" << "TPê" << "";
        // A full field drops the extra character without a message.
        QTest::newRow("repere, plein") << "repere" << "methode" << "ABCDEFGHIJ" << "é" << "ABCDEFGHIJ" << "";
        QTest::newRow("repere, collage") << "repere" << "collage" << "" << "ĉa" << "" << "ĉ";
        // Thirty characters committed, 23 kept: the length limit of this field.
        QTest::newRow("centre_interet, 30") << "centre_interet" << "methode" << "" << QString(30, u'c')
                                             << QString(23, u'c') << "";
        // One refused character rejects the whole commit, so the leading space is lost too.
        QTest::newRow("systeme, hors code page") << "systeme" << "methode" << "Alarme" << " ∑" << "Alarme" << "∑";
        QTest::newRow("lieu, composition") << "lieu" << "methode" << "Atelier" << " à" << "Atelier à" << "";
        // Paste is cut at 255 characters, the length a header text can hold in the file.
        QTest::newRow("temps_prevu, longueur enregistrée") << "temps_prevu" << "collage" << "" << QString(300, u'h')
                                                          << QString(255, u'h') << "";
        QTest::newRow("prerequis, hors code page") << "prerequis" << "methode" << "" << "ŝĉ∑" << "" << "ŝ";
        // With 320 characters present, only two of the three ê fit: 322 in all.
        QTest::newRow("prerequis, limite") << "prerequis" << "methode" << QString(320, u'i') << "êêê"
                                           << QString(320, u'i') + "êê" << "";
        // € is in Windows-1252 but ∑ is not, so the whole paste is refused and € does not arrive
        // either.
        QTest::newRow("taches, collage hors code page") << "taches" << "collage" << "T" << "x€∑" << "T" << "∑";
        QTest::newRow("savoirs, euro") << "savoirs" << "methode" << "S" << "€" << "S€" << "";
        QTest::newRow("repere, touches sans texte") << "repere" << "touches" << "TP" << "" << "TP" << "";
        // A memo already at 322 characters refuses the new line Return would add.
        QTest::newRow("prerequis, retour au plein") << "prerequis" << "touches" << QString(322, u'i') << ""
                                                    << QString(322, u'i') << "";
        // In the evaluation memo, Return adds a line break.
        QTest::newRow("evaluation, retour") << "evaluation" << "touches" << "a" << "" << "a\n" << "";
        QTest::newRow("evaluation, ligne enregistrée") << "evaluation" << "collage" << "" << QString(300, u'e')
                                                       << QString(255, u'e') << "";
    }
    void saisie_par_methode_et_collage()
    {
        QFETCH(QString, champ);
        QFETCH(QString, moyen);
        QFETCH(QString, avant);
        QFETCH(QString, saisi);
        QFETCH(QString, apres);
        QFETCH(QString, refuse);
        Programme p;
        // A new sheet, so the page is shown and not modified.
        p.principal->Nouveau1Click();
        QWidget* w = p.page->panneau->findChild<QWidget*>(champ);
        QVERIFY(w);
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(avant);
            // The cursor goes to the end of the text so new input is appended.
            e->end(false);
        } else {
            auto* m = qobject_cast<QPlainTextEdit*>(w);
            m->setPlainText(avant);
            m->moveCursor(QTextCursor::End);
        }
        // Reset here so that only the input below can set it.
        fiche_modifiee = false;
        {
            RepondeurScripte r;
            // An acknowledgement is queued only when a refusal message is expected.
            if (!refuse.isEmpty())
                r.ok();
            if (moyen == "methode") {
                saisir_par_methode(w, saisi);
            } else if (moyen == "touches") {
                for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Insert, Qt::Key_Escape, Qt::Key_F2})
                    QTest::keyClick(w, touche);
            } else {
                QApplication::clipboard()->setText(saisi);
                if (auto* e = qobject_cast<QLineEdit*>(w))
                    e->paste();
                else
                    qobject_cast<QPlainTextEdit*>(w)->paste();
            }
            QCOMPARE(r.textes(), refuse.isEmpty() ? QStringList()
                                                  : QStringList{message_caractere_refuse(refuse)});
        }
        QCOMPARE(texte_champ(w), apres);
        // The sheet counts as modified exactly when the text changed.
        QCOMPARE(fiche_modifiee, apres != avant);
        // The record holds what the field shows.
        p.page->copier_fiche();
        const contenu_fiche c = contenu_depuis_fiche(fiche_courante);
        const QStringList tout = QStringList{c.repere, c.systeme, c.lieu, c.temps_prevu, c.centre_interet}
                                 + c.blocs[PREREQUIS] + c.blocs[TACHES] + c.blocs[SAVOIRS] + c.blocs[EVALUATION];
        // No stored text holds '?', and no input here contains one.
        QVERIFY(!tout.join(QString()).contains(u'?'));
        // A line edit's text must match one header field whole; memos are split into lines, so
        // they are skipped.
        if (!apres.isEmpty() && !w->inherits("QPlainTextEdit"))
            QVERIFY(tout.contains(apres));
    }

    // A sheet whose lines hold every character of the code page comes back
    // byte for byte after an open and a save.
    void ouvrir_puis_enregistrer_garde_chaque_octet()
    {
        QByteArray octets;
        // Bytes 0x20 to 0xFF except the five that Windows-1252 leaves undefined: 224 − 5 = 219
        // bytes.
        for (int o = 0x20; o <= 0xFF; ++o)
            if (o != 0x81 && o != 0x8D && o != 0x8F && o != 0x90 && o != 0x9D)
                octets += char(o);
        enregistrement_fiche f{};
        f.niveau = QStringLiteral("Seconde");
        f.champ_professionnel = QStringLiteral("ASI");
        f.type_activite = QStringLiteral("Travaux pratiques");
        f.repere = decoder_cp1252(QByteArray("R\xA0" "1"));
        // A no-break space and a soft hyphen in header texts, both bytes that must come back
        // unchanged.
        f.centre_interet = decoder_cp1252(QByteArray("CI\xA0" "3\xAD" "x"));
        const bloc_fiche blocs[] = {PREREQUIS, EN_AYANT, ON_DEMANDE, CRITERES_EVALUATION, TACHES, EVALUATION};
        int b = 0;
        int ligne = 1;
        // Twelve bytes per line and four lines per block give 19 lines: four blocks of 4 lines,
        // then 3 lines in the tasks block.
        for (qsizetype i = 0; i < octets.size(); i += 12) {
            bloc(f, blocs[b])[ligne] = decoder_cp1252(octets.mid(i, 12));
            if (++ligne > 4) {
                ligne = 1;
                ++b;
            }
        }
        f.savoirs[1] = decoder_cp1252(QByteArray("S\xA0" "0-1 a\xA0" "b"));
        Programme p;
        QVERIFY(ecrire_fichier_fiche(p.dossier.chemin("tous.SEN"), f));
        RepondeurScripte r;
        // The first path answers the open dialog and the second the save dialog.
        r.chemin(p.dossier.chemin("tous.SEN")).chemin(p.dossier.chemin("copie.SEN"));
        QVERIFY(p.page->ouvrir_fiche(p.principal.get()));
        QCOMPARE(p.page->repere->text(), decoder_cp1252(QByteArray("R\xA0" "1")));
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        const QByteArray lu = p.sen("tous.SEN");
        const QByteArray ecrit = p.sen("copie.SEN");
        QCOMPARE(ecrit.size(), lu.size());
        // The first differing byte is reported with its offset and both values in hex.
        for (qsizetype i = 0; i < lu.size(); ++i)
            if (ecrit[i] != lu[i])
                QFAIL(qPrintable(QStringLiteral("octet %1 : %2 au lieu de %3")
                                     .arg(i)
                                     .arg(uchar(ecrit[i]), 2, 16)
                                     .arg(uchar(lu[i]), 2, 16)));
    }

    // A sheet made elsewhere whose lines hold CR or LF bytes: each line stays
    // one line of its block, such a byte reading as a space; no line moves
    // and the block's last line is saved like the others. A header text
    // keeps its bytes.
    void saut_de_ligne_dans_une_ligne_lue_data()
    {
        QTest::addColumn<int>("b");
        // Line i of the list becomes line i + 1 of the chosen block in the file.
        QTest::addColumn<QStringList>("lignes");  // as the file holds them, from line 1
        QTest::newRow("prérequis, CR et LF") << int(PREREQUIS)
                                             << QStringList{"un", "a\rb", "trois", "c\nd", "cinq", "six", "fin"};
        QTest::newRow("prérequis, CR LF") << int(PREREQUIS)
                                          << QStringList{"e\r\nf", "2", "3", "4", "5", "6", "fin"};
        QTest::newRow("évaluation, sans retour automatique")
            << int(EVALUATION) << QStringList{"1", "2", "3", "4", "5", "\r6\n", "fin"};
        // The tasks block uses its eleventh line, the last it stores.
        QTest::newRow("tâches, onze lignes")
            << int(TACHES) << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A1-1\rA1-2", "fin"};
    }
    void saut_de_ligne_dans_une_ligne_lue()
    {
        QFETCH(int, b);
        QFETCH(QStringList, lignes);
        const bloc_fiche bloc_lu = bloc_fiche(b);
        enregistrement_fiche f{};
        f.niveau = QStringLiteral("Seconde");
        // A header text holding CR LF, which must be kept byte for byte, unlike the block lines.
        f.systeme = QStringLiteral("x\r\ny");
        for (int i = 0; i < lignes.size(); ++i)
            bloc(f, bloc_lu)[i + 1] = lignes[i];
        Programme p;
        QVERIFY(ecrire_fichier_fiche(p.dossier.chemin("ailleurs.SEN"), f));
        RepondeurScripte r;
        r.chemin(p.dossier.chemin("ailleurs.SEN")).chemin(p.dossier.chemin("copie.SEN"));
        QVERIFY(p.page->ouvrir_fiche(p.principal.get()));
        QStringList attendues;
        for (const QString& l : lignes)
            attendues << QString(l).replace(u'\r', u' ').replace(u'\n', u' ');
        QCOMPARE(p.memo(bloc_lu)->lignes(), attendues);
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        // The save raised no question or message: nothing was queued beyond the paths.
        QCOMPARE(r.textes(), QStringList());
        enregistrement_fiche lue{};
        QVERIFY(lire_fichier_fiche(p.dossier.chemin("copie.SEN"), lue));
        for (int i = 0; i < attendues.size(); ++i)
            QCOMPARE(bloc(lue, bloc_lu)[i + 1].texte(), attendues[i]);
        // The header text is written back as it was read.
        QCOMPARE(lue.systeme.texte(), QStringLiteral("x\r\ny"));
    }

    // A text of several lines pasted or dropped into a one-line box of the
    // sheet is one line there and in the file: each line break a space, one
    // that ends it dropped; no CR or LF byte is stored.
    void collage_de_lignes_dans_une_case_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("apres");
        QTest::newRow("lieu, CR LF") << "lieu" << "ligne1\r\nligne2" << "ligne1 ligne2";
        QTest::newRow("systeme, LF") << "systeme" << "a\nb" << "a b";
        QTest::newRow("centre_interet, CR") << "centre_interet" << "a\rb" << "a b";
        QTest::newRow("repere, fin de ligne") << "repere" << "TP3\r\n" << "TP3";
        QTest::newRow("temps_prevu, CR final") << "temps_prevu" << "2 h\r" << "2 h";
    }
    void collage_de_lignes_dans_une_case()
    {
        QFETCH(QString, champ);
        QFETCH(QString, saisi);
        QFETCH(QString, apres);
        Programme p;
        p.principal->Nouveau1Click();
        // Each one-line box of the sheet is an EditFiche.
        auto* e = p.page->panneau->findChild<EditFiche*>(champ);
        QVERIFY(e);
        e->setFocus();
        coller(e, saisi);
        QCOMPARE(e->text(), apres);
        QVERIFY(fiche_modifiee);
        RepondeurScripte r;
        // After a new sheet the association box is enabled and unchecked, so the association
        // question comes first; it is answered yes, then the path is given.
        r.oui().chemin(p.dossier.chemin("case.SEN"));
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        const contenu_fiche c = contenu_depuis_fiche(fiche_courante);
        // Exactly one header field holds the pasted text.
        QCOMPARE(QStringList({c.repere, c.systeme, c.lieu, c.temps_prevu, c.centre_interet}).filter(apres).size(), 1);
        // The eight header texts, each a length byte and its characters.
        const QByteArray octets = p.sen("case.SEN");
        // The file begins with eight 256-byte strings, each a length byte followed by its
        // characters; for k = 2 the length is at byte 512 and the text starts at 513.
        for (int k = 0; k < 8; ++k) {
            const QByteArray texte = octets.mid(256 * k + 1, uchar(octets.at(256 * k)));
            QVERIFY2(!texte.contains('\r') && !texte.contains('\n'), texte.constData());
        }
    }

    // A block near its limit given a longer paste keeps what fits; undo goes
    // back before the paste, then before the typing, and redo brings both
    // back, never more.
    void annulation_d_un_collage_coupe()
    {
        // Any Qt warning about text cursors fails the test, so the undo steps below must not raise
        // one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
        Programme p;
        p.principal->Nouveau1Click();
        MemoFiche* m = p.memo(EVALUATION);
        m->setFocus();
        taper(m, QStringLiteral("abc"));
        coller(m, QString(300, u'e'));
        // The evaluation block takes 255 characters: 255 − 3 = 252 of the pasted e's fit.
        const QString coupe = QStringLiteral("abc") + QString(252, u'e');
        QCOMPARE(texte_memo(m), coupe);
        // Clears the modified flag before each key, so each check sees only that key's effect.
        const auto touche = [m](Qt::Key k, Qt::KeyboardModifiers mod) {
            fiche_modifiee = false;
            QTest::keyClick(m, k, mod);
            return texte_memo(m);
        };
        // The first undo removes the cut paste as one step and marks the sheet modified.
        QCOMPARE(touche(Qt::Key_Z, Qt::ControlModifier), QStringLiteral("abc"));
        QVERIFY(fiche_modifiee);
        // The second undo removes the typing; later undos find nothing more.
        QCOMPARE(touche(Qt::Key_Z, Qt::ControlModifier), QString());
        QCOMPARE(touche(Qt::Key_Z, Qt::ControlModifier), QString());
        QCOMPARE(touche(Qt::Key_Z, Qt::ControlModifier), QString());
        QCOMPARE(touche(Qt::Key_Y, Qt::ControlModifier), QStringLiteral("abc"));
        // Ctrl+Shift+Z redoes like Ctrl+Y, bringing back the cut paste.
        QCOMPARE(touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), coupe);
        QVERIFY(fiche_modifiee);
        // Redo past the last step changes nothing.
        QCOMPARE(touche(Qt::Key_Y, Qt::ControlModifier), coupe);
        QCOMPARE(touche(Qt::Key_Y, Qt::ControlModifier), coupe);
    }

    // Undo stays with its sheet: once the next sheet is shown (a new one, or
    // one opened that holds the same text), Ctrl+Z and Ctrl+Y bring nothing
    // of the sheet before into any field, and leave the sheet unmodified.
    void annulation_apres_la_fiche_suivante_data()
    {
        QTest::addColumn<QString>("champ");
        // The five header boxes and the evaluation memo.
        for (const char* champ : {"repere", "centre_interet", "systeme", "lieu", "temps_prevu", "evaluation"})
            QTest::newRow(champ) << QString::fromLatin1(champ);
    }
    void annulation_apres_la_fiche_suivante()
    {
        QFETCH(QString, champ);
        Programme p;
        QWidget* w = p.page->findChild<QWidget*>(champ);
        QVERIFY(w);
        // Ctrl is the default modifier: Ctrl+Z and Ctrl+Y.
        const auto touche = [w](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
            QTest::keyClick(w, k, m);
            return texte_champ(w);
        };

        // "2 h" typed and erased, then a new sheet.
        p.principal->Nouveau1Click();
        // Typing then erasing leaves undo steps while the box is empty.
        w->setFocus();
        taper(w, QStringLiteral("2 h"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w, Qt::Key_Backspace);
        {
            RepondeurScripte r;
            // Declines saving the modified sheet, so the new sheet replaces it.
            r.non();
            p.principal->Nouveau1Click();
        }
        QCOMPARE(touche(Qt::Key_Z), QString());
        QCOMPARE(touche(Qt::Key_Y), QString());
        QCOMPARE(touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), QString());
        // Neither undo nor redo marked the new sheet modified.
        QVERIFY(!fiche_modifiee);

        // "Atelier" typed over "Labo", then the next sheet holds "Atelier".
        const auto ecrire = [&p, &champ](const QString& nom, const QString& texte) {
            enregistrement_fiche f{};
            for (chaine<255>* c : {&f.repere, &f.centre_interet, &f.systeme, &f.lieu, &f.temps_prevu})
                *c = QStringLiteral("-");
            chaine<255>* cible = champ == u"repere"           ? &f.repere
                                 : champ == u"centre_interet" ? &f.centre_interet
                                 : champ == u"systeme"        ? &f.systeme
                                 : champ == u"lieu"           ? &f.lieu
                                 : champ == u"temps_prevu"    ? &f.temps_prevu
                                                              : &f.evaluation[1];
            *cible = texte;
            return ecrire_fichier_fiche(p.dossier.chemin(nom), f);
        };
        QVERIFY(ecrire(QStringLiteral("labo.SEN"), QStringLiteral("Labo")));
        QVERIFY(ecrire(QStringLiteral("atelier.SEN"), QStringLiteral("Atelier")));
        {
            RepondeurScripte r;
            r.chemin(p.dossier.chemin("labo.SEN"));
            // The sheet is unmodified, so only the open dialog asks.
            p.principal->Ouvrir2Click();
        }
        QCOMPARE(texte_champ(w), QStringLiteral("Labo"));
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        taper(w, QStringLiteral("Atelier"));
        QVERIFY(fiche_modifiee);
        {
            RepondeurScripte r;
            // Declines saving the typed "Atelier", then opens the file that holds "Atelier".
            r.non().chemin(p.dossier.chemin("atelier.SEN"));
            p.principal->Ouvrir2Click();
        }
        QVERIFY(!fiche_modifiee);
        w->setFocus();
        // Undo brings back nothing of the previous sheet, not even "Labo".
        QCOMPARE(touche(Qt::Key_Z), QStringLiteral("Atelier"));
        QCOMPARE(touche(Qt::Key_Y), QStringLiteral("Atelier"));
        QVERIFY(!fiche_modifiee);
        // Typing over the whole text is one step of this sheet.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        // Replacing the whole text is one step: the first undo goes back to "Atelier", and the
        // second cannot go further back to the previous sheet.
        taper(w, QStringLiteral("Salle 12"));
        QCOMPARE(touche(Qt::Key_Z), QStringLiteral("Atelier"));
        QCOMPARE(touche(Qt::Key_Z), QStringLiteral("Atelier"));
    }

    // "Voulez vous enregistrer la fiche ?" answered Yes and the save left
    // undone: "Nouveau" and "Ouvrir" stop there; the close goes on.
    void enregistrement_non_abouti_data()
    {
        // Which command meets the save question: "nouveau", "ouvrir" or "fermer".
        QTest::addColumn<QString>("commande");  // "nouveau", "ouvrir", "fermer"
        QTest::addColumn<bool>("echec_ecriture");
        QTest::newRow("nouveau, annulé") << "nouveau" << false;
        QTest::newRow("nouveau, écriture en échec") << "nouveau" << true;
        QTest::newRow("ouvrir, annulé") << "ouvrir" << false;
        QTest::newRow("ouvrir, écriture en échec") << "ouvrir" << true;
        QTest::newRow("fermer, annulé") << "fermer" << false;
    }
    void enregistrement_non_abouti()
    {
        QFETCH(QString, commande);
        QFETCH(bool, echec_ecriture);
        Programme p;
        p.principal->Nouveau1Click();
        taper(p.page->systeme, QStringLiteral("Alarme"));
        p.memo(TACHES)->ajouter_ligne(QStringLiteral("A1-1"));
        RepondeurScripte r;
        // Yes to saving and no to associating, then either a cancelled save dialog (empty path) or
        // a path in a folder that does not exist.
        r.oui().non().chemin(echec_ecriture ? p.dossier.chemin("absent/f.SEN") : QString());
        if (echec_ecriture)
            r.ok();
        if (commande == "nouveau")
            p.principal->Nouveau1Click();
        else if (commande == "ouvrir")
            p.principal->Ouvrir2Click();
        else {
            // Declines closing the application, so close returns false.
            r.non();
            QVERIFY(!p.page->close());
        }
        QStringList attendus{ENREGISTRER_FICHE, ASSOCIER};
        // The write-failure message is the fourth request, after the save question, the
        // association question and the file dialog.
        if (echec_ecriture)
            attendus << r.demandes().value(3).texte;
        if (commande == "fermer")
            attendus << FERMER;
        QCOMPARE(r.textes(), attendus);
        // The sheet's content and modified state are kept whatever the command was.
        QCOMPARE(p.page->systeme->text(), QStringLiteral("Alarme"));
        QCOMPARE(p.memo(TACHES)->lignes(), QStringList{"A1-1"});
        QVERIFY(fiche_modifiee);
    }

    // In the program's style and in the Windows one: the page fits the
    // smallest screen and opens at its top, its sheet lies within the view's
    // width, every button can be scrolled into view, and the level box keeps its 81 pixels yet shows "Terminale" whole.
    void page_sous_chaque_style_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("par défaut") << QString();
        QTest::newRow("windows") << QStringLiteral("windows");
    }
    void page_sous_chaque_style()
    {
        QFETCH(QString, style);
        // The current style's name is kept so it can be restored after the test.
        const QString avant = QApplication::style()->name();
        if (!style.isEmpty())
            QApplication::setStyle(QStyleFactory::create(style));
        {
            Programme p;
            p.page->afficher_fiche();
            QCoreApplication::processEvents();
            TForm7& f = *p.page;
            QVERIFY(f.frameGeometry().width() <= 1021 && f.frameGeometry().height() <= 768);
            // The page opens scrolled to its top.
            QCOMPARE(f.defilement->verticalScrollBar()->value(), 0);
            QWidget* vue = f.defilement->viewport();
            // Nothing lies beyond the view sideways, where no bar scrolls; the
            // sheet stands in its middle.
            QVERIFY2(f.defilement->widget()->width() <= vue->width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(f.defilement->widget()->width()).arg(vue->width())));
            // The panel's rectangle in viewport coordinates.
            const QRect feuille(f.panneau->mapTo(vue, QPoint(0, 0)), f.panneau->size());
            QVERIFY(feuille.left() >= 0 && feuille.right() < vue->width());
            // The left and right margins differ by at most one pixel.
            QVERIFY(std::abs(feuille.left() - (vue->width() - 1 - feuille.right())) <= 1);
            // The lowest point scrolling can bring into view: maximum scroll plus the viewport's
            // height.
            const int bas_accessible = f.defilement->verticalScrollBar()->maximum() + vue->height();
            for (QAbstractButton* b : f.panneau->findChildren<QAbstractButton*>()) {
                const QRect r(b->mapTo(f.defilement->widget(), QPoint(0, 0)), b->size());
                QVERIFY2(r.left() >= 0 && r.right() < vue->width() && r.bottom() < bas_accessible,
                         qPrintable(b->objectName()));
            }
            QComboBox* c = f.niveau;
            QCOMPARE(c->width(), 81);
            // Each level is selected in turn and its label measured against the edit field the
            // style computes for it.
            for (int i = 0; i < c->count(); ++i) {
                c->setCurrentIndex(i);
                QStyleOptionComboBox opt;
                opt.initFrom(c);
                opt.editable = false;
                opt.frame = c->hasFrame();
                opt.currentText = c->currentText();
                const QRect champ = c->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                              QStyle::SC_ComboBoxEditField, c);
                // The label is drawn one pixel inside each side of the field.
                QVERIFY2(c->fontMetrics().horizontalAdvance(c->itemText(i)) <= champ.width() - 2,
                         qPrintable(c->itemText(i)));
            }
        }
        // The saved style is restored so later tests run under it.
        QApplication::setStyle(QStyleFactory::create(avant));
    }

    void limites_de_lignes_data()
    {
        QTest::addColumn<int>("bloc");
        QTest::addColumn<int>("ajouts");
        QTest::addColumn<int>("messages");
        // Seven lines is the prerequisites limit, so two warnings for nine lines; evaluation also
        // stops at 7, tasks at 11, and competences take 11 without a warning.
        QTest::newRow("prerequis, 9 lignes") << int(PREREQUIS) << 9 << 2;
        QTest::newRow("evaluation, 8 lignes") << int(EVALUATION) << 8 << 1;
        QTest::newRow("taches, 12 lignes") << int(TACHES) << 12 << 1;
        QTest::newRow("competences, 11 lignes") << int(COMPETENCES) << 11 << 0;
    }
    void limites_de_lignes()
    {
        QFETCH(int, bloc);
        QFETCH(int, ajouts);
        QFETCH(int, messages);
        Programme p;
        p.principal->Nouveau1Click();
        {
            RepondeurScripte r;
            for (int i = 0; i < messages; ++i)
                r.ok();
            for (int i = 1; i <= ajouts; ++i)
                p.memo(bloc_fiche(bloc))->ajouter_ligne(QStringLiteral("L%1").arg(i));
            QCOMPARE(r.textes(), QStringList(messages, LIGNES));
        }
        QCOMPARE(p.memo(bloc_fiche(bloc))->lignes().size(), ajouts);
        RepondeurScripte r;
        // Declines the association, then gives the save path.
        r.non().chemin(p.dossier.chemin("l.SEN"));
        p.principal->Enregistrer2Click();
        enregistrement_fiche lue{};
        QVERIFY(lire_fichier_fiche(p.dossier.chemin("l.SEN"), lue));
        // Only the block's stored line count reaches the file; the lines of the file past
        // min(stored, added) are empty.
        const int gardees = lignes_enregistrees(bloc_fiche(bloc));
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(::bloc(lue, bloc_fiche(bloc))[i].texte(),
                     i <= qMin(gardees, ajouts) ? QStringLiteral("L%1").arg(i) : QString());
    }

    // A paragraph longer than the memo is wide is stored as the lines shown.
    void paragraphe_long_en_lignes_affichees()
    {
        Programme p;
        p.page->afficher_fiche();
        MemoFiche* m = p.memo(SAVOIRS);
        m->setPlainText(QStringLiteral("Un savoir dont le libellé est bien plus long que la largeur du bloc où il "
                                       "est écrit, et qui continue encore un peu\nSecond"));
        // Processes events so the memo's layout is done before the visual lines are read.
        QCoreApplication::processEvents();
        const QStringList montrees = lignes_du_layout(m);
        // The long first paragraph wraps to at least two lines, plus "Second".
        QVERIFY(montrees.size() >= 3);
        QCOMPARE(m->lignes(), montrees);
        // An empty text gives no lines; with true, a trailing line break adds no empty line.
        QCOMPARE(lignes_affichees(QString(), m->font(), 300, true), QStringList());
        QCOMPARE(lignes_affichees(QStringLiteral("a\n"), m->font(), 300, true), QStringList{"a"});
        // With false, an empty paragraph between two others stays as an empty line.
        QCOMPARE(lignes_affichees(QStringLiteral("a\n\nb"), m->font(), 300, false), (QStringList{"a", "", "b"}));
        // Two hundred e's with no space wrap mid-word, and lignes still follows the layout.
        m->setPlainText(QString(200, QLatin1Char('e')));
        QCOMPARE(m->lignes(), lignes_du_layout(m));
        p.page->copier_fiche();
        // The first stored savoir is the first visual line, not the whole paragraph.
        QCOMPARE(fiche_courante.savoirs[1].texte(), m->lignes().first());
        QCOMPARE(p.memo(EVALUATION)->lignes(), QStringList());
    }

    void matrice_enregistrement_data()
    {
        QTest::addColumn<bool>("activee");
        QTest::addColumn<bool>("cochee");
        // The answer to the association question, or empty when it is not asked.
        QTest::addColumn<QString>("reponse_association");  // "", "oui", "non"
        QTest::addColumn<bool>("annule");
        QTest::addColumn<bool>("ecrit");
        QTest::addColumn<int>("compte");
        QTest::addColumn<bool>("cochee_apres");
        QTest::newRow("case desactivee") << false << false << "" << false << true << 0 << false;
        QTest::newRow("activee et cochee") << true << true << "" << false << true << 1 << true;
        QTest::newRow("decochee, oui") << true << false << "oui" << false << true << 1 << true;
        QTest::newRow("decochee, non") << true << false << "non" << false << true << 0 << false;
        // Yes to associating, then the save dialog is cancelled: nothing written or counted, but
        // the box stays checked.
        QTest::newRow("decochee, oui puis annuler") << true << false << "oui" << true << false << 0 << true;
    }
    void matrice_enregistrement()
    {
        QFETCH(bool, activee);
        QFETCH(bool, cochee);
        QFETCH(QString, reponse_association);
        QFETCH(bool, annule);
        QFETCH(bool, ecrit);
        QFETCH(int, compte);
        QFETCH(bool, cochee_apres);
        Programme p;
        p.page->afficher_fiche();
        p.page->associer_suivi_savoirs->setEnabled(activee);
        p.page->associer_suivi_savoirs->setChecked(cochee);
        p.memo(SAVOIRS)->ajouter_ligne(QStringLiteral("S0-1 Alarmes"));
        QVERIFY(fiche_modifiee);
        RepondeurScripte r;
        if (reponse_association == "oui")
            r.oui();
        if (reponse_association == "non")
            r.non();
        // An empty path cancels the save dialog.
        r.chemin(annule ? QString() : p.dossier.chemin("m.SEN"));
        p.principal->Enregistrerfiche1Click();
        QCOMPARE(r.textes(), reponse_association.isEmpty() ? QStringList() : QStringList{ASSOCIER});
        QCOMPARE(p.dossier.existe("m.SEN"), ecrit);
        // The last request is the save-file dialog, opened in the user's folder under "sans nom".
        const dialogues::Demande& dialogue = r.demandes().last();
        QCOMPARE(dialogue.genre, dialogues::Genre::EnregistrerFichier);
        QCOMPARE(dialogue.dossier, dialogues::dossier_utilisateur() + QStringLiteral("/sans nom"));
        QVERIFY(dialogue.filtre.contains(QStringLiteral("*.SEN")) && dialogue.filtre.contains(QStringLiteral("*.sen")));
        // Counters are indexed by class, then group, then the savoir's rank; here class 1, group
        // 1, first savoir.
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, compte);
        // The tracking file is marked modified only when a savoir was counted.
        QCOMPARE(suivi_modifie, compte > 0);
        QCOMPARE(p.page->associer_suivi_savoirs->isChecked(), cochee_apres);
        // The sheet stays modified unless the file was written.
        QCOMPARE(fiche_modifiee, !ecrit);
    }

    void ecraser_non_et_deux_enregistrements()
    {
        Programme p;
        p.page->afficher_fiche();
        p.page->associer_suivi_savoirs->setEnabled(true);
        p.page->associer_suivi_savoirs->setChecked(true);
        p.memo(SAVOIRS)->ajouter_ligne(QStringLiteral("S1"));
        // Existing content that the refused overwrite must leave alone.
        p.dossier.ecrire("e.SEN", "ancien");
        {
            RepondeurScripte r;
            // The path, then no to the overwrite question.
            r.chemin(p.dossier.chemin("e.SEN")).non();
            QVERIFY(!p.page->enregistrer_fiche(p.principal.get()));
            QCOMPARE(r.textes(), QStringList{"Ecraser e.SEN ?"});
        }
        QCOMPARE(p.sen("e.SEN"), QByteArray("ancien"));
        // Nothing is counted when the save is refused.
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, 0);
        RepondeurScripte r;
        // Two saves to the same file, each confirming the overwrite.
        r.chemin(p.dossier.chemin("e.SEN")).oui().chemin(p.dossier.chemin("e.SEN")).oui();
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        // A saved sheet is 32770 bytes long.
        QCOMPARE(p.sen("e.SEN").size(), 32770);
        // Each save counts the savoir once, so two saves give 2.
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, 2);
    }

    void routage_par_groupe_et_niveau_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("g1");
        QTest::addColumn<int>("g2");
        // Position 0 counts in group 1, position 1 in group 2, position 2 in both, and position 3
        // in neither.
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("2") << 2 << 1 << 1;
        QTest::newRow("3") << 3 << 0 << 0;
    }
    void routage_par_groupe_et_niveau()
    {
        QFETCH(int, position);
        QFETCH(int, g1);
        QFETCH(int, g2);
        Programme p;
        p.page->afficher_fiche();
        // Level index 1 sets class 2, so the counters land under the first index 2.
        p.page->niveau->setCurrentIndex(1);
        p.page->champ_professionnel->setCurrentIndex(position);
        p.page->associer_suivi_savoirs->setEnabled(true);
        p.page->associer_suivi_savoirs->setChecked(true);
        // The empty middle line takes no rank: S1 is counted at rank 1 and S2 at rank 2.
        p.memo(SAVOIRS)->setPlainText(QStringLiteral("S1\n\nS2"));
        RepondeurScripte r;
        r.chemin(p.dossier.chemin("g.SEN"));
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        QCOMPARE(suivi.compteurs_savoirs[2][1][1].nombre, g1);
        QCOMPARE(suivi.compteurs_savoirs[2][1][2].nombre, g1);
        QCOMPARE(suivi.compteurs_savoirs[2][2][2].nombre, g2);
        // Rank 3 stays empty because the blank line was skipped.
        QVERIFY(suivi.compteurs_savoirs[2][1][3].texte.vide());
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, 0);
    }

    void echec_d_ecriture()
    {
        Programme p;
        p.page->afficher_fiche();
        p.page->associer_suivi_savoirs->setEnabled(true);
        p.page->associer_suivi_savoirs->setChecked(true);
        p.memo(SAVOIRS)->ajouter_ligne(QStringLiteral("S1"));
        RepondeurScripte r;
        // A path in a folder that does not exist, then an acknowledgement of the message that
        // names the file.
        r.chemin(p.dossier.chemin("absent/f.SEN")).ok();
        QVERIFY(!p.page->enregistrer_fiche(p.principal.get()));
        QVERIFY(r.dernier_texte().contains(QStringLiteral("f.SEN")));
        // Nothing was counted and the tracking file is not marked modified after the failed write.
        QVERIFY(fiche_modifiee);
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, 0);
        QVERIFY(!suivi_modifie);
    }

    void ouverture()
    {
        Programme p;
        enregistrement_fiche f{};
        f.repere = QStringLiteral("R1");
        f.niveau = QStringLiteral("Terminale");
        // Longer than the 23 characters typing allows, yet it must be shown whole on opening.
        f.lieu = QStringLiteral("Un lieu bien plus long que vingt-trois caractères");
        f.prerequis[1] = QStringLiteral("a");
        f.prerequis[3] = QStringLiteral("c");
        for (int i = 8; i <= 15; ++i)
            f.prerequis[i] = QStringLiteral("garde %1").arg(i);
        f.savoirs[1] = QStringLiteral("S1");
        f.index_champ_professionnel = 2;
        f.index_type_activite = 3;
        QVERIFY(ecrire_fichier_fiche(p.dossier.chemin("o.SEN"), f));
        // A preset counter that opening must leave at 7: opening counts nothing.
        suivi.compteurs_savoirs[3][1][1].nombre = 7;
        p.page->associer_suivi_savoirs->setEnabled(true);
        p.page->associer_suivi_savoirs->setChecked(true);
        {
            RepondeurScripte r;
            r.chemin(p.dossier.chemin("o.SEN"));
            p.principal->Ouvrir2Click();
            // The open dialog starts in the user's folder, without the "sans nom" suffix used for
            // saving.
            QCOMPARE(r.demandes().last().dossier, dialogues::dossier_utilisateur());
        }
        QVERIFY(p.page->isVisible());
        QCOMPARE(p.page->repere->text(), QStringLiteral("R1"));
        // "Terminale" selects level index 2, yet the class stays 1: opening does not set the
        // class.
        QCOMPARE(p.page->niveau->currentIndex(), 2);
        QCOMPARE(classe_courante, 1);
        QCOMPARE(p.page->lieu->text(), f.lieu.texte());
        // Empty lines are dropped when shown: a, c, then the eight kept lines.
        QCOMPARE(p.memo(PREREQUIS)->toPlainText(),
                 QStringLiteral("a\nc\ngarde 8\ngarde 9\ngarde 10\ngarde 11\ngarde 12\ngarde 13\ngarde 14\ngarde 15"));
        QCOMPARE(p.page->champ_professionnel->currentIndex(), 2);
        // Activity index 3 shows "Préparation".
        QCOMPARE(p.page->libelle_type->text(), QStringLiteral("Préparation"));
        QVERIFY(!fiche_modifiee);
        QVERIFY(!suivi_modifie);
        QCOMPARE(suivi.compteurs_savoirs[3][1][1].nombre, 7);

        // Lines 8 to 15 of the file survive a save.
        p.memo(PREREQUIS)->setPlainText(QStringLiteral("x"));
        // The memo is replaced with the single line "x" before saving.
        RepondeurScripte r;
        r.chemin(p.dossier.chemin("o2.SEN"));
        QVERIFY(p.page->enregistrer_fiche(p.principal.get()));
        enregistrement_fiche lue{};
        QVERIFY(lire_fichier_fiche(p.dossier.chemin("o2.SEN"), lue));
        QCOMPARE(lue.prerequis[1].texte(), QStringLiteral("x"));
        QVERIFY(lue.prerequis[2].vide() && lue.prerequis[7].vide());
        QCOMPARE(lue.prerequis[8].texte(), QStringLiteral("garde 8"));
        QCOMPARE(lue.prerequis[15].texte(), QStringLiteral("garde 15"));
    }

    void selections_a_l_ouverture_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<int>("index_type");
        QTest::addColumn<int>("niveau_attendu");
        QTest::addColumn<int>("type_attendu");
        // "seconde" does not match "Seconde", so the level box stays at the index 1 set
        // beforehand; "Seconde" selects index 0.
        QTest::newRow("casse differente") << "seconde" << 1 << 1 << 1;
        // Out-of-range activity indices select nothing: 255, and 8, which is the "Ajouter" command
        // item after the eight starting types.
        QTest::newRow("index 255") << "Seconde" << 255 << 0 << -1;
        QTest::newRow("item de commande") << "Seconde" << 8 << 0 << -1;
    }
    void selections_a_l_ouverture()
    {
        QFETCH(QString, niveau);
        QFETCH(int, index_type);
        QFETCH(int, niveau_attendu);
        QFETCH(int, type_attendu);
        Programme p;
        p.page->niveau->setCurrentIndex(1);
        enregistrement_fiche f{};
        f.niveau = niveau;
        f.index_type_activite = u8(index_type);
        // A professional-field index of 255 selects nothing in the box.
        f.index_champ_professionnel = 255;
        QVERIFY(ecrire_fichier_fiche(p.dossier.chemin("s.SEN"), f));
        RepondeurScripte r;
        r.chemin(p.dossier.chemin("s.SEN"));
        QVERIFY(p.page->ouvrir_fiche(p.principal.get()));
        QCOMPARE(p.page->niveau->currentIndex(), niveau_attendu);
        QCOMPARE(p.page->type_activite->currentIndex(), type_attendu);
        QCOMPARE(p.page->champ_professionnel->currentIndex(), -1);
        if (type_attendu < 0)
            QCOMPARE(p.page->libelle_type->text(), QString());
        p.page->copier_fiche();
        // The unmatched index is still copied back as 255 rather than as the box's -1.
        QCOMPARE(int(fiche_courante.index_champ_professionnel), 255);
    }

    void ouverture_refusee_ne_change_rien()
    {
        Programme p;
        p.principal->Nouveau1Click();
        taper(p.page->repere, QStringLiteral("R"));
        fiche_courante.lieu = QStringLiteral("avant");
        // One byte short of the 32770 bytes of a saved sheet, so the open is refused.
        p.dossier.ecrire("court.SEN", QByteArray(32769, 'x'));
        RepondeurScripte r;
        // Declines saving the modified sheet, gives the short file, and acknowledges the error
        // that names it.
        r.non().chemin(p.dossier.chemin("court.SEN")).ok();
        QVERIFY(!p.page->ouvrir_fiche(p.principal.get()));
        QVERIFY(r.dernier_texte().contains(QStringLiteral("court.SEN")));
        // The refused open left the page, the record and the modified state as they were.
        QCOMPARE(p.page->repere->text(), QStringLiteral("R"));
        QCOMPARE(fiche_courante.lieu.texte(), QStringLiteral("avant"));
        QVERIFY(fiche_modifiee);
    }

    void nouvelle_fiche()
    {
        Programme p;
        p.page->afficher_fiche();
        taper(p.page->systeme, QStringLiteral("S"));
        p.page->type_activite->setCurrentIndex(3);
        // The record's type is set too, to show that a new sheet resets only the page.
        fiche_courante.index_type_activite = 3;
        RepondeurScripte r;
        // Declines saving the typed text.
        r.non();
        p.principal->Nouveau1Click();
        QCOMPARE(r.textes(), QStringList{"Voulez vous enregistrer la fiche ?"});
        QCOMPARE(p.page->systeme->text(), QString());
        QCOMPARE(p.page->type_activite->currentIndex(), 0);
        QCOMPARE(p.page->libelle_type->text(), QStringLiteral("Travaux pratiques"));
        // A new sheet enables the association box.
        QVERIFY(p.page->associer_suivi_savoirs->isEnabled());
        QVERIFY(!fiche_modifiee);
        // The record keeps its type index; only the page went back to the first type.
        QCOMPARE(int(fiche_courante.index_type_activite), 3);
    }

    void niveau_choisi_fixe_la_classe()
    {
        Programme p;
        p.page->afficher_fiche();
        p.page->niveau->setCurrentIndex(2);
        // Level index 2 gives class 3: the class is the index plus one.
        QCOMPARE(classe_courante, 3);
    }

    // The page's close: the sheet, the tracking file, then the application.
    void fermeture_de_la_page()
    {
        Programme p;
        p.page->afficher_fiche();
        taper(p.page->lieu, QStringLiteral("L"));
        // A modified tracking file adds its own question between the sheet's and the
        // application's.
        suivi_modifie = true;
        RepondeurScripte r;
        // No to all three questions, so the page stays open.
        r.non().non().non();
        QVERIFY(!p.page->close());
        QCOMPARE(r.textes(), (QStringList{"Voulez vous enregistrer la fiche ?",
                                          "Voulez vous enregistrer les modifications apportées au fichier ?",
                                          "Fermer l'application ?"}));
        QVERIFY(p.page->isVisible());
    }

    void fermeture_principale_enregistre_la_fiche()
    {
        Programme p;
        p.page->afficher_fiche();
        taper(p.page->lieu, QStringLiteral("L"));
        RepondeurScripte r;
        // Yes to saving the sheet, the path, then no to closing the application.
        r.oui().chemin(p.dossier.chemin("q.SEN")).non();
        // Declining the close makes the protocol return false after the sheet was saved.
        QVERIFY(!protocole_fermeture(p.principal.get(), true));
        QCOMPARE(p.sen("q.SEN").size(), 32770);
        QVERIFY(!fiche_modifiee);
    }

    void remise_des_types_d_activite()
    {
        Programme p;
        // Inserted at index 8, before "Ajouter"; the nine types inserted at the top then give 8 +
        // 1 + 9 = 18 types.
        p.page->type_activite->insertItem(8, QStringLiteral("Projet"));
        for (int i = 0; i < 9; ++i)
            p.page->type_activite->insertItem(0, QStringLiteral("T%1").arg(i));
        {
            RepondeurScripte r;
            r.oui();
            // Yes to the close, so the protocol returns true and stores the page's types.
            QVERIFY(protocole_fermeture(p.principal.get(), true));
        }
        // The 18 types are stored without the command items, with "Projet" last.
        QCOMPARE(types_activites_fiche.size(), 18);
        QVERIFY(!types_activites_fiche.contains(QStringLiteral("Ajouter")));
        QCOMPARE(types_activites_fiche.last(), QStringLiteral("Projet"));
        p.page.reset();
        TForm7 suivante;
        // A new page lists the 18 stored types, then "Ajouter" and "Supprimer": 20 items, with
        // "Projet" at 17.
        QCOMPARE(suivante.type_activite->count(), 20);
        QCOMPARE(suivante.type_activite->itemText(17), QStringLiteral("Projet"));
        QCOMPARE(suivante.type_activite->itemText(18), QStringLiteral("Ajouter"));
    }

    void ouverture_du_fichier_de_suivi()
    {
        Programme p;
        // Only group 1 is named, so the other group shows its number.
        suivi.parametres.nom_groupe[1] = QStringLiteral("G1");
        fiche_modifiee = false;
        emit notifications_suivi().fichier_ouvert();
        // Two group entries then "TC": three in all.
        QCOMPARE(p.page->champ_professionnel->count(), 3);
        QCOMPARE(p.page->champ_professionnel->itemText(0), QStringLiteral("G1"));
        QCOMPARE(p.page->champ_professionnel->itemText(1), QStringLiteral("2"));
        QCOMPARE(p.page->champ_professionnel->itemText(2), QStringLiteral("TC"));
        QCOMPARE(p.page->champ_professionnel->currentIndex(), 0);
        QVERIFY(p.page->associer_suivi_savoirs->isEnabled());
        // Filling the box from the tracking file does not mark the sheet modified.
        QVERIFY(!fiche_modifiee);
        // A second program built after the opening; closing everything still leaves its
        // association box enabled.
        Programme q;
        emit notifications_suivi().tout_ferme();
        QVERIFY(q.page->associer_suivi_savoirs->isEnabled());
    }

    // A filled page, grabbed for a look.
    void capture()
    {
        Programme p;
        p.principal->Nouveau1Click();
        contenu_fiche c;
        c.repere = QStringLiteral("TP 12");
        c.niveau = QStringLiteral("Terminale");
        c.systeme = QStringLiteral("Alarme intrusion");
        c.lieu = QStringLiteral("Atelier B");
        c.temps_prevu = QStringLiteral("4 h");
        c.centre_interet = QStringLiteral("CI 3 La sécurité des biens");
        c.index_type_activite = 1;
        // Four lines in each block, labelled with their line and block numbers.
        for (int b = 0; b < NB_BLOCS_FICHE; ++b)
            for (int i = 1; i <= 4; ++i)
                c.blocs[b] << QStringLiteral("Ligne %1 du bloc %2").arg(i).arg(b + 1);
        p.page->montrer_contenu(c);
        QCoreApplication::processEvents();
        // The folder named by TESSAVEL_CAPTURES, or the system's temporary folder when that is not
        // set.
        const QString dossier = qEnvironmentVariable("TESSAVEL_CAPTURES", QDir::tempPath());
        QVERIFY(p.page->grab().save(dossier + QStringLiteral("/fiche_remplie.png")));
    }
};

QTEST_MAIN(TestFiche)
#include "tst_fiche.moc"
