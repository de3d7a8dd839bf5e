/*
 * Gives the page tests synthetic input, PDF inspection and widget measurements. Input helpers send
 * key, input-method, paste and drag-and-drop events straight to a widget with sendEvent, so no
 * real mouse or keyboard is involved. The PDF readers work on the raw bytes of a file Qt wrote:
 * they find objects by their "N 0 obj" header with regular expressions, inflate FlateDecode
 * streams through qUncompress, map glyph codes through ToUnicode maps and replay the q, Q and cm
 * operators to place images. hors_zone_imprimable joins lire_pdf, images_pdf and page_pdf_paysage;
 * the other helpers find pixel areas in images and clipped text in trees.
 */
#include "support/outils_test.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>

#include "core/tp/operations_rotations.h"
#include "ui/liste_glisser.h"

void taper(QWidget* w, const QString& texte)
{
    for (const QChar ch : texte) {
        // Only ASCII characters get a key code, their upper case as Qt's letter keys use; any
        // other character sends key 0 and arrives through the event's text alone.
        const int touche = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : 0;
        // A press and a release for each character, both carrying the same text.
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &relache);
    }
}

void saisir_par_methode(QWidget* w, const QString& texte, const QString& composition)
{
    if (!composition.isEmpty()) {
        QInputMethodEvent en_cours(composition, {});
        QApplication::sendEvent(w, &en_cours);
    }
    // A default event has an empty preedit string, so this commit also clears any composition
    // shown above.
    QInputMethodEvent e;
    e.setCommitString(texte);
    QApplication::sendEvent(w, &e);
}

void coller(QWidget* w, const QString& texte)
{
    QApplication::clipboard()->setText(texte);
    // The clipboard keeps the text after the call; the key click goes through the widget's own
    // Ctrl+V handling.
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

void deposer_texte(QWidget* w, const QString& texte)
{
    // Scroll areas receive drops on their viewport, not on the frame around it.
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(w))
        w = zone->viewport();
    QMimeData donnees;
    donnees.setText(texte);
    const QPoint ici(2, 2);
    // Enter, move, then drop, as a real drag delivers them; all three point at the same stack-held
    // mime data, which outlives them.
    QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &entree);
    QDragMoveEvent deplacement(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &deplacement);
    QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &depot);
}

InfosPdf lire_pdf(const QString& chemin)
{
    QFile f(chemin);
    // A file that cannot be opened gives zero pages and no formats.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into exactly one character, so binary stream bytes cannot break the
    // text search.
    const QString texte = QString::fromLatin1(f.readAll());
    InfosPdf infos;
    // The lookahead keeps "/Type /Pages", the page-tree node, from being counted as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    infos.pages = int(texte.count(page));
    static const QRegularExpression boite(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    for (auto it = boite.globalMatch(texte); it.hasNext();) {
        const auto m = it.next();
        // Upper-right minus lower-left corner: [0 0 600 400] gives 600 × 400.
        infos.formats << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                                m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return infos;
}

namespace {

// The content of object `objet` ("12") of a PDF, inflated when it is compressed.
QByteArray flux_pdf(const QByteArray& pdf, const QByteArray& objet)
{
    // Matching after a newline keeps object 2 from matching inside "12 0 obj".
    const qsizetype debut = pdf.indexOf("\n" + objet + " 0 obj");
    if (debut < 0)
        return QByteArray();
    const qsizetype entete = pdf.indexOf("stream", debut);
    const qsizetype fin = pdf.indexOf("endstream", entete);
    if (entete < 0 || fin < 0)
        return QByteArray();
    // 6 skips the word "stream"; the loop then skips the CR and LF that end its line before the
    // data.
    qsizetype d = entete + 6;
    while (d < fin && (pdf[d] == '\r' || pdf[d] == '\n'))
        ++d;
    QByteArray contenu = pdf.mid(d, fin - d);
    if (pdf.mid(debut, entete - debut).contains("/FlateDecode")) {
        // qUncompress reads its first four bytes as the big-endian uncompressed size and the rest
        // as a zlib stream, the form FlateDecode data has.
        QByteArray avec_taille(4, '\0');
        avec_taille[0] = char(0x01);  // a generous size hint: 16 MB
        contenu = qUncompress(avec_taille + contenu);
    }
    return contenu;
}

// The dictionary of object `objet`, up to its stream or its end.
QString dictionnaire_pdf(const QByteArray& pdf, const QByteArray& objet)
{
    const qsizetype debut = pdf.indexOf("\n" + objet + " 0 obj");
    if (debut < 0)
        return QString();
    qsizetype fin = pdf.indexOf("endobj", debut);
    const qsizetype flux = pdf.indexOf("stream", debut);
    // Stops at whichever of "stream" or "endobj" comes first, so binary stream data stays out of
    // the text; with neither, the rest of the file is returned.
    if (flux >= 0 && (fin < 0 || flux < fin))
        fin = flux;
    return QString::fromLatin1(pdf.mid(debut, fin < 0 ? -1 : fin - debut));
}

// A font's ToUnicode map: glyph code to character.
QHash<uint, QString> glyphes_pdf(const QString& carte)
{
    QHash<uint, QString> glyphes;
    static const QRegularExpression plage(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hexa(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto it = plage.globalMatch(carte); it.hasNext();) {
        const auto m = it.next();
        const uint bas = m.captured(1).toUInt(nullptr, 16);
        const uint haut = m.captured(2).toUInt(nullptr, 16);
        const QString cible = m.captured(3);
        if (cible.startsWith(u'[')) {
            uint g = bas;
            // Array form: the listed codes go to successive glyphs from bas, stopping at haut or
            // when the list runs out.
            for (auto jt = hexa.globalMatch(cible); jt.hasNext() && g <= haut; ++g)
                glyphes[g] = QChar(char16_t(jt.next().captured(1).toUInt(nullptr, 16)));
        } else {
            // Start-code form: glyph g maps to start + (g − bas); <0003> <0005> <0041> maps glyphs
            // 3, 4, 5 to A, B, C.
            const uint premier = cible.mid(1, cible.size() - 2).toUInt(nullptr, 16);
            for (uint g = bas; g <= haut; ++g)
                glyphes[g] = QChar(char16_t(premier + g - bas));
        }
    }
    return glyphes;
}

}  // namespace

// The text a PDF written by Qt shows: its glyphs, in drawing order, through the
// font's ToUnicode map; runs of white space become one space.
QString texte_pdf(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    // Finds the first "key N 0 R" reference anywhere in the file and returns N as bytes, empty
    // when the key is absent.
    const auto numero = [&pdf](const char* cle) {
        const QRegularExpression re(QString::fromLatin1(cle) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
        return re.match(QString::fromLatin1(pdf)).captured(1).toLatin1();
    };

    // One map for the whole file: the first ToUnicode reference found.
    const QHash<uint, QString> glyphes = glyphes_pdf(QString::fromLatin1(flux_pdf(pdf, numero("/ToUnicode"))));
    QString texte;
    const QString contenu = QString::fromLatin1(flux_pdf(pdf, numero("/Contents")));
    static const QRegularExpression trace(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    for (auto it = trace.globalMatch(contenu); it.hasNext();) {
        const QString codes = it.next().captured(1);
        // Codes are read four hex digits at a time and a trailing shorter group is dropped:
        // <00410042> gives 0x41 and 0x42; codes missing from the map become "?".
        for (qsizetype k = 0; k + 4 <= codes.size(); k += 4)
            texte += glyphes.value(codes.mid(k, 4).toUInt(nullptr, 16), QStringLiteral("?"));
    }
    return texte.simplified();
}

QStringList textes_pages_pdf(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    const QString tout = QString::fromLatin1(pdf);
    static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
    const auto objet_de = [](const QString& dictionnaire, const QString& cle) {
        const QRegularExpression re(QRegularExpression::escape(cle) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
        return re.match(dictionnaire).captured(1).toLatin1();
    };

    // The pages in the order of the page tree.
    static const QRegularExpression enfants(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    QStringList textes;
    QHash<QByteArray, QHash<uint, QString>> polices;  // font object -> its glyphs
    // Only the first /Kids array in the file is read, as the page list; each "N 0 R" in it is one
    // page.
    for (auto it = reference.globalMatch(enfants.match(tout).captured(1)); it.hasNext();) {
        const QString page = dictionnaire_pdf(pdf, it.next().captured(1).toLatin1());
        const QString ressources = dictionnaire_pdf(pdf, objet_de(page, QStringLiteral("/Resources")));
        static const QRegularExpression nom_police(QStringLiteral("/(F\\d+)\\s+(\\d+)\\s+0\\s+R"));
        QHash<QString, QByteArray> noms;  // resource name -> font object
        // Maps each font resource name (F1, F2…) of this page to its object number, since Tf names
        // the resource, not the object.
        for (auto jt = nom_police.globalMatch(ressources); jt.hasNext();) {
            const auto m = jt.next();
            noms[m.captured(1)] = m.captured(2).toLatin1();
        }
        // Each glyph through the map of the font selected last (Tf).
        static const QRegularExpression jeton(QStringLiteral("/(F\\d+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]+)>\\s*Tj"));
        const QString contenu = QString::fromLatin1(flux_pdf(pdf, objet_de(page, QStringLiteral("/Contents"))));
        QString texte;
        QByteArray police;
        for (auto jt = jeton.globalMatch(contenu); jt.hasNext();) {
            const auto m = jt.next();
            if (!m.captured(1).isEmpty()) {
                police = noms.value(m.captured(1));
                // Maps are cached per font object across pages, so a font shared by several pages
                // is parsed once.
                if (!polices.contains(police))
                    polices[police] = glyphes_pdf(QString::fromLatin1(
                        flux_pdf(pdf, objet_de(dictionnaire_pdf(pdf, police), QStringLiteral("/ToUnicode")))));
                continue;
            }
            const QString codes = m.captured(2);
            // Before any Tf, police is empty and operator[] inserts an empty map, so such glyphs
            // come out as "?".
            const QHash<uint, QString>& glyphes = polices[police];
            for (qsizetype k = 0; k + 4 <= codes.size(); k += 4)
                texte += glyphes.value(codes.mid(k, 4).toUInt(nullptr, 16), QStringLiteral("?"));
        }
        // One entry per page, kept even when the page shows no text.
        textes << texte.simplified();
    }
    return textes;
}

QList<QRectF> images_pdf(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    static const QRegularExpression contenus(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    const QString contenu =
        QString::fromLatin1(flux_pdf(pdf, contenus.match(QString::fromLatin1(pdf)).captured(1).toLatin1()));

    // The current transformation (a b c d e f), saved by q and restored by Q.
    using Matrice = std::array<double, 6>;
    // The stack starts with the identity matrix; cm changes its top entry only.
    QList<Matrice> pile{Matrice{1, 0, 0, 1, 0, 0}};
    QList<double> nombres;
    QList<QRectF> images;
    // Tokens are numbers, names and operator words; anything else, such as strings, is skipped.
    static const QRegularExpression jeton(QStringLiteral("[-+]?\\d*\\.?\\d+|/[^\\s/\\[\\]<>()]+|[A-Za-z*]+"));
    for (auto it = jeton.globalMatch(contenu); it.hasNext();) {
        const QString t = it.next().captured(0);
        bool nombre = false;
        const double v = t.toDouble(&nombre);
        if (nombre) {
            nombres << v;
            continue;
        }
        if (t == QLatin1String("q")) {
            pile << pile.last();
        } else if (t == QLatin1String("Q")) {
            // The bottom entry is never popped, so an extra Q leaves the stack with one matrix.
            if (pile.size() > 1)
                pile.removeLast();
        } else if (t == QLatin1String("cm") && nombres.size() >= 6) {
            // The operands of cm are the last six numbers gathered before it.
            const Matrice m{nombres[nombres.size() - 6], nombres[nombres.size() - 5], nombres[nombres.size() - 4],
                            nombres[nombres.size() - 3], nombres[nombres.size() - 2], nombres[nombres.size() - 1]};
            const Matrice& c = pile.last();
            // New matrix = m × current, in PDF's row-vector order: "1 0 0 1 10 20 cm" on the
            // identity gives e = 10, f = 20.
            pile.last() = Matrice{m[0] * c[0] + m[1] * c[2],        m[0] * c[1] + m[1] * c[3],
                                  m[2] * c[0] + m[3] * c[2],        m[2] * c[1] + m[3] * c[3],
                                  m[4] * c[0] + m[5] * c[2] + c[4], m[4] * c[1] + m[5] * c[3] + c[5]};
        } else if (t == QLatin1String("Do")) {
            // An image fills the unit square of its transformation.
            const Matrice& c = pile.last();
            // The corners (0, 0) and (1, 1) of the unit square through the matrix; with "100 0 0
            // 50 30 40 cm" the image spans (30, 40) to (130, 90). normalized() turns a flipped
            // scale into a positive size.
            const QPointF a(c[4], c[5]);
            const QPointF b(c[0] + c[2] + c[4], c[1] + c[3] + c[5]);
            images << QRectF(a, b).normalized();
        }
        // A name is an operand, so it keeps the numbers gathered so far; any operator word empties
        // them.
        if (!t.startsWith(u'/'))
            nombres.clear();
    }
    return images;
}

PagePdf page_pdf_paysage()
{
    // The printer is built only to read its page layout; nothing is printed.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageOrientation(QPageLayout::Landscape);
    const QPageLayout mise_en_page = imprimante.pageLayout();
    const QRectF papier = mise_en_page.fullRect(QPageLayout::Point);
    const QRectF zone = mise_en_page.paintRect(QPageLayout::Point);
    // Qt's paint rect counts y from the top and the PDF from the bottom: on paper 595 high, a zone
    // ending at y = 580 starts at y = 15.
    return {papier.size(), QRectF(zone.left(), papier.height() - zone.bottom(), zone.width(), zone.height())};
}

QStringList hors_zone_imprimable(const QString& pdf)
{
    const PagePdf page = page_pdf_paysage();
    const auto texte = [](const QRectF& r) {
        return QStringLiteral("%1, %2 %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList fautes;
    for (const QSizeF& format : lire_pdf(pdf).formats)
        if (qAbs(format.width() - page.papier.width()) >= 1 || qAbs(format.height() - page.papier.height()) >= 1)
            fautes << QStringLiteral("page de %1 × %2").arg(format.width()).arg(format.height());
    // Half a point added on each side, for the rounding of the written coordinates.
    const QRectF zone = page.imprimable.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QRectF& image : images_pdf(pdf))
        if (!zone.contains(image))
            fautes << QStringLiteral("image %1 hors de %2").arg(texte(image), texte(page.imprimable));
    return fautes;
}

namespace {

template <typename Garder>
QRect zone_ou(const QImage& image, Garder garder)
{
    // RGB32 gives each pixel as one QRgb per scan line, whatever the source format.
    const QImage rvb = image.convertToFormat(QImage::Format_RGB32);
    // The bounds start inverted, so the first kept pixel sets all four; droite still at -1 at the
    // end means no pixel was kept.
    int gauche = rvb.width();
    int droite = -1;
    int haut = rvb.height();
    int bas = -1;
    for (int y = 0; y < rvb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rvb.constScanLine(y));
        for (int x = 0; x < rvb.width(); ++x)
            if (garder(ligne[x] & 0xFFFFFF)) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    }
    // QRect from two points includes both corners: one kept pixel at (3, 4) gives a 1 × 1
    // rectangle.
    return droite < 0 ? QRect() : QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

}  // namespace

QRect zone_de_couleur(const QImage& image, const QColor& couleur)
{
    // The colour's alpha is dropped too, matching the masked pixels.
    const QRgb cherchee = couleur.rgb() & 0xFFFFFF;
    return zone_ou(image, [cherchee](QRgb p) { return p == cherchee; });
}

QRect zone_hors_fond(const QImage& image, const QColor& fond)
{
    const QRgb f = fond.rgb() & 0xFFFFFF;
    return zone_ou(image, [f](QRgb p) { return p != f; });
}

void sauver_capture(QWidget* w, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("TESSAVEL_CAPTURES");
    // Pending events are processed first so the grab shows the latest paint; this runs even when
    // no folder is set.
    QCoreApplication::processEvents();
    if (!dossier.isEmpty())
        QVERIFY(w->grab().save(QDir(dossier).filePath(nom)));
}

bool deposer_sur(QListWidget* cible, int source, const QList<int>& lignes, int sur)
{
    // The mime data lives on the heap for the whole call and is freed on return; the events only
    // point at it.
    auto donnees = std::make_unique<QMimeData>();
    donnees->setData(QString::fromLatin1(FORMAT_GLISSER_ROTATION), marquer_glisser(coder_glisser(source, lignes)));
    // With sur ≥ 0, the centre of that row; otherwise a point 5 px in and 2 px above the
    // viewport's bottom, below the last row when the list is shorter than its viewport.
    QPoint point = sur >= 0 ? cible->visualItemRect(cible->item(sur)).center()
                            : QPoint(5, cible->viewport()->height() - 2);
    QDragEnterEvent entree(point, Qt::CopyAction | Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible->viewport(), &entree);
    // A refused enter sends no drop; no move event is sent between enter and drop.
    if (!entree.isAccepted())
        return false;
    QDropEvent depot(QPointF(point), Qt::CopyAction | Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible->viewport(), &depot);
    return depot.isAccepted();
}

QList<QTreeWidgetItem*> noeuds_arbre(QTreeWidget* arbre)
{
    QList<QTreeWidgetItem*> liste;
    for (int i = 0; i < arbre->topLevelItemCount(); ++i) {
        QTreeWidgetItem* haut = arbre->topLevelItem(i);
        liste << haut;
        // Only two levels: grandchildren are not listed.
        for (int j = 0; j < haut->childCount(); ++j)
            liste << haut->child(j);
    }
    return liste;
}

QStringList lignes_coupees(QTreeWidget* arbre)
{
    // The style's focus-frame margin plus one pixel, kept on each side: a metric of 2 gives a
    // margin of 3, so a text needs its width plus 6.
    const int marge = arbre->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, arbre) + 1;
    QStringList coupees;
    for (QTreeWidgetItem* item : noeuds_arbre(arbre)) {
        const int besoin = arbre->fontMetrics().horizontalAdvance(item->text(0)) + 2 * marge;
        if (besoin > arbre->visualItemRect(item).width())
            coupees << item->text(0);
    }
    return coupees;
}
