/*
 * Shows one student's TP results in a read-only rich text box and prints them. afficher_texte
 * turns a texte_resultats into formatted blocks; montrer_eleve shows one student in a dialog and
 * returns the report, while imprimer_tous computes each listed student in turn, loads them into
 * the same box and prints from it, gathering the reports. Every print path goes through
 * dessiner_pages, which paginates a copy of the box's document, and emits texte_imprime with the
 * printed text.
 */
#include "notation/resultats_eleve.h"
#include "ui/noms_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

#include "core/notation/calcul_resultats.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/impression.h"
#include "ui/pages.h"

TForm46* Form46 = nullptr;

TForm46::TForm46()
{
    // Only the first instance becomes Form46; the destructor clears it only for the instance it
    // names.
    if (!Form46)
        Form46 = this;
    setObjectName(noms_pages::TForm46);
    setWindowTitle(QStringLiteral("Résultats des élèves sur la notation des TP"));
    construire();
    enregistrer_page(this);
}

void TForm46::construire()
{
    zone_texte = new QTextEdit(this);
    zone_texte->setObjectName(QStringLiteral("RichEdit1"));
    zone_texte->setReadOnly(true);
    zone_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zone_texte->setFont(QFont(QStringLiteral("Arial"), 8));

    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    bouton_imprimer->setAutoDefault(false);
    connect(bouton_imprimer, &QPushButton::clicked, this, [this] { imprimer(); });

    auto* bas = new QHBoxLayout;
    bas->addWidget(bouton_imprimer);
    bas->addStretch(1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(zone_texte, 1);
    disposition->addLayout(bas);
    resize(720, 600);
}

TForm46::~TForm46()
{
    if (Form46 == this)
        Form46 = nullptr;
}

void TForm46::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm46::afficher_texte(const texte_resultats& texte)
{
    QTextDocument* document = zone_texte->document();
    document->clear();
    QTextCursor curseur(document);
    QTextCharFormat normal;
    normal.setFont(zone_texte->font());
    normal.setForeground(QColor(Qt::black));
    for (int l = 0; l < int(texte.lignes.size()); ++l) {
        QTextCharFormat format = normal;
        if (texte.grasses.contains(l))
            format.setFontWeight(QFont::Bold);
        for (const texte_resultats::plage& p : texte.rouges)
            if (l >= p.premiere && l <= p.derniere) {
                format.setFontWeight(QFont::Bold);
                format.setForeground(QColor(Qt::red));
            }
        if (l > 0)
            curseur.insertBlock(QTextBlockFormat(), format);
        else
            curseur.setBlockCharFormat(format);
        curseur.insertText(ligne_seule(texte.lignes.at(l)), format);
    }
    zone_texte->moveCursor(QTextCursor::Start);
}

QStringList TForm46::montrer_eleve(const QString& eleve, const QStringList& TP)
{
    const texte_resultats texte = resultats_eleve(suivi, classe_courante, semestre_courant, eleve, TP, true);
    afficher_texte(texte);
    dialogues::executer(this);
    // The report is returned only once executer returns.
    return texte.rapport;
}

QStringList TForm46::imprimer_tous(const QStringList& eleves, const QStringList& TP)
{
    QStringList rapport;
    QPrinter imprimante(QPrinter::HighResolution);
    // Cancelling the dialog returns an empty report.
    if (!dialogues::choisir_imprimante(imprimante, parentWidget() ? parentWidget()->window() : nullptr))
        return rapport;
    // To a printer, one job per student. To a file, each job would replace the
    // one before: one document then, each student from a new page.
    const bool un_document = impression::vers_un_fichier(imprimante);
    QPainter p;
    if (un_document) {
        imprimante.setDocName(QString());
        // If the painter cannot start, the report comes back empty and no student is computed.
        if (!impression::commencer_impression(p, imprimante))
            return rapport;
    }
    bool premier = true;
    for (const QString& eleve : eleves) {
        const texte_resultats texte = resultats_eleve(suivi, classe_courante, semestre_courant, eleve, TP, false);
        rapport += texte.rapport;
        // Each student goes through the text box because dessiner_pages and imprimer_sur print the
        // box's document.
        afficher_texte(texte);
        if (un_document) {
            if (!premier)
                imprimante.newPage();
            dessiner_pages(p, imprimante);
            emit texte_imprime(zone_texte->toPlainText());
        } else if (!imprimer_sur(imprimante)) {
            // A printer that cannot start is said once; the other students are not tried.
            break;
        }
        premier = false;
    }
    if (un_document)
        p.end();
    return rapport;
}

bool TForm46::imprimer()
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!dialogues::choisir_imprimante(imprimante, this))
        return false;
    return imprimer_sur(imprimante);
}

bool TForm46::imprimer_sur(QPrinter& imprimante)
{
    imprimante.setDocName(QString());
    QPainter p;
    if (!impression::commencer_impression(p, imprimante))
        return false;
    dessiner_pages(p, imprimante);
    p.end();
    emit texte_imprime(zone_texte->toPlainText());
    return true;
}

void TForm46::dessiner_pages(QPainter& p, QPrinter& imprimante)
{
    // The text laid out on the printer's pages, page after page.
    const std::unique_ptr<QTextDocument> document(zone_texte->document()->clone());
    document->documentLayout()->setPaintDevice(&imprimante);
    const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    const QSizeF taille(page.width(), page.height());
    document->setPageSize(taille);
    const int pages = document->pageCount();
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            imprimante.newPage();
        p.save();
        // Each page shifts the painter up by n page heights and draws only that slice: with
        // 1000-pixel pages, n 1 draws document heights 1000 to 2000 at the top of the sheet.
        p.translate(0, -n * taille.height());
        document->drawContents(&p, QRectF(QPointF(0, n * taille.height()), taille));
        p.restore();
    }
}
