// The work sheet drawn: millimetre conversions, the page's blank form, the
// print preview and the printed page.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "core/variablesbepseid.h"
#include "fiche/apercu_fiche.h"
#include "fiche/dessin_fiche.h"
#include "fiche/fiche.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// With `rgb` below, these constants compare colours with the alpha byte ignored, so a pixel read
// from an image with or without an alpha channel matches the same value.
constexpr QRgb NOIR = 0x000000;
constexpr QRgb BLANC = 0xFFFFFF;
// `QImage::pixel` returns ARGB; masking with 0xFFFFFF drops the alpha byte so only red, green and
// blue are compared.
QRgb rgb(const QImage& i, int x, int y) { return i.pixel(x, y) & 0xFFFFFF; }

// The main window, the sheet page and the preview, in a program folder of their own.
struct Programme {
    DossierTest dossier;
    std::unique_ptr<TForm1> principal = std::make_unique<TForm1>();
    std::unique_ptr<TForm7> page = std::make_unique<TForm7>();
    std::unique_ptr<TForm14> apercu = std::make_unique<TForm14>();
    // The windows are released explicitly, preview first and main window last, and all of them
    // before the `DossierTest` member, which is destroyed only after this body.
    ~Programme()
    {
        apercu.reset();
        page.reset();
        principal.reset();
    }
};

// Fills the page's fields (one line in two blocks).
void remplir_page(TForm7& page, const QString& marque)
{
    // Every field is set, so a test can later tell from `fiche_courante` whether this content was
    // copied out of the page.
    contenu_fiche c;
    c.repere = QStringLiteral("R1");
    c.niveau = QStringLiteral("Terminale");
    c.systeme = marque;
    c.lieu = QStringLiteral("Atelier");
    c.temps_prevu = QStringLiteral("2 h");
    c.centre_interet = QStringLiteral("CI 4");
    c.index_type_activite = 2;
    c.blocs[PREREQUIS] << marque + QStringLiteral(" prérequis");
    // The evaluation block starts with an empty line, so its text sits on the second line of the
    // block.
    c.blocs[EVALUATION] << QString() << marque + QStringLiteral(" évaluation");
    page.montrer_contenu(c);
}

// The texts of a one-page PDF written by Qt, in drawing order, each glyph read
// through the map of the font it is drawn in (the sheet uses a regular and a
// bold font, whose glyph numbers overlap); white space runs become one space.
QString texte_pdf_polices(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    // Finds an indirect object by the "\nN 0 obj" header Qt writes and returns everything up to
    // its "endobj"; an unknown number gives an empty array.
    const auto objet = [&pdf](const QByteArray& numero) {
        const qsizetype debut = pdf.indexOf("\n" + numero + " 0 obj");
        return debut < 0 ? QByteArray() : pdf.mid(debut, pdf.indexOf("endobj", debut) - debut);
    };
    const auto flux = [&objet](const QByteArray& numero) {
        const QByteArray o = objet(numero);
        // Skips the "stream" keyword and the line ending after it; a missing keyword leaves `d`
        // below 6 and the object is treated as having no stream.
        qsizetype d = o.indexOf("stream") + 6;
        const qsizetype fin = o.indexOf("endstream");
        if (d < 6 || fin < 0)
            return QByteArray();
        while (d < fin && (o[d] == '\r' || o[d] == '\n'))
            ++d;
        QByteArray contenu = o.mid(d, fin - d);
        if (o.left(d).contains("/FlateDecode")) {
            // `qUncompress` expects a four-byte big-endian length before raw zlib data; this
            // header announces 0x01000000 bytes, so the buffer is big enough for any content
            // stream of this sheet.
            QByteArray taille(4, '\0');
            taille[0] = char(0x01);
            contenu = qUncompress(taille + contenu);
        }
        return contenu;
    };
    // Matches entries such as "/F3 12 0 R" in the font resources: the resource name used by "Tf"
    // and the number of the font object.
    static const QRegularExpression ref_police(QStringLiteral("/(F\\d+)\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression ref_carte(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression plage(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hexa(QStringLiteral("<([0-9A-Fa-f]+)>"));
    QHash<QString, QHash<uint, QChar>> cartes;
    // Builds one glyph-to-character table per font resource name, because the regular and bold
    // fonts reuse the same glyph numbers for different characters.
    for (auto it = ref_police.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        const QString numero_carte = ref_carte.match(QString::fromLatin1(objet(m.captured(2).toLatin1()))).captured(1);
        QHash<uint, QChar>& glyphes = cartes[m.captured(1)];
        const QString carte = QString::fromLatin1(flux(numero_carte.toLatin1()));
        for (auto jt = plage.globalMatch(carte); jt.hasNext();) {
            const auto p = jt.next();
            const uint bas = p.captured(1).toUInt(nullptr, 16);
            const uint haut = p.captured(2).toUInt(nullptr, 16);
            const QString cible = p.captured(3);
            uint g = bas;
            if (cible.startsWith(u'[')) {
                // Array form: the k-th hex value in the brackets goes to glyph `bas + k`, stopping
                // at `haut` even if the array holds more values.
                for (auto kt = hexa.globalMatch(cible); kt.hasNext() && g <= haut; ++g)
                    glyphes[g] = QChar(char16_t(kt.next().captured(1).toUInt(nullptr, 16)));
            } else {
                // Single value form: for the range <0010> <0012> <0041>, glyphs 0x10, 0x11 and
                // 0x12 become 'A', 'B' and 'C'.
                const uint premier = cible.mid(1, cible.size() - 2).toUInt(nullptr, 16);
                for (; g <= haut; ++g)
                    glyphes[g] = QChar(char16_t(premier + g - bas));
            }
        }
    }
    static const QRegularExpression page(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    // Only the first "/Contents" reference in the file is read, which suffices for the one-page
    // PDFs these tests check.
    const QString contenu = QString::fromLatin1(flux(page.match(QString::fromLatin1(pdf)).captured(1).toLatin1()));
    // Walks the content stream in order: "Tf" switches the current font, "<...> Tj" draws a hex
    // glyph string, and "ET" closes a text object.
    static const QRegularExpression trace(QStringLiteral("/(F\\d+)\\s+[0-9.]+\\s+Tf|<([0-9A-Fa-f]+)>\\s*Tj|\\bET\\b"));
    QString texte;
    QString police;
    for (auto it = trace.globalMatch(contenu); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            police = m.captured(1);
        } else if (m.captured(0) == QLatin1String("ET")) {
            texte += u'|';  // the end of one drawn text
        } else {
            const QString codes = m.captured(2);
            // Each glyph is four hex digits, a two-byte code; an unmapped glyph or unknown font
            // gives '?', and a trailing partial group is ignored.
            for (qsizetype k = 0; k + 4 <= codes.size(); k += 4)
                texte += cartes.value(police).value(codes.mid(k, 4).toUInt(nullptr, 16), u'?');
        }
    }
    // `simplified` collapses white-space runs and trims the ends, so spaces around the '|'
    // separators stay and callers must compare whole pieces as drawn.
    return texte.simplified();
}

void sauver_capture(const QImage& image, const QString& nom)
{
    // Captures are written only when this environment variable names a folder; otherwise the
    // helper does nothing.
    const QString dossier = qEnvironmentVariable("TESSAVEL_CAPTURES");
    if (!dossier.isEmpty())
        QVERIFY(image.save(dossier + u'/' + nom));
}

}  // namespace

class TestDessinFiche : public QObject {
    Q_OBJECT

private slots:
    // `fiche_courante` and the other globals carry over between slots, so each test starts from
    // reset values.
    void init() { reinitialiser_globales(); }

    // Positions in millimetres to screen pixels and printer dots.
    void conversions()
    {
        // The expected values agree with rounding mm × dpi / 25.4: the A4 page of 210 × 297 mm at
        // 96 dpi is 793.7 × 1122.5 pixels, which rounds to 794 × 1123.
        QCOMPARE(taille_page_ecran(96), QSize(794, 1123));
        QCOMPARE(QPoint(mm_vers_pixels_x(10, 96), mm_vers_pixels_y(10, 96)), QPoint(38, 38));
        QCOMPARE(QPoint(mm_vers_pixels_x(200, 96), mm_vers_pixels_y(288, 96)), QPoint(756, 1089));
        const conversion_fiche ecran = conversion_ecran();
        // Base and step converted apart, then added: prerequisite line 1, line 3, evaluation line 7.
        QCOMPARE(ecran.y(73, 4), 291);
        QCOMPARE(ecran.y(73, 12), 321);
        QCOMPARE(ecran.y(254, 28), 1066);
        // At 96 dpi, 10 points make 13.3 pixels and 14 points make 18.7, which round to 13 and 19.
        QCOMPARE(ecran.pixels_police(10), 13);
        QCOMPARE(ecran.pixels_police(14), 19);
        // A printer of 600 dots per inch whose printable area starts 50 and 60 dots in.
        QCOMPARE(mm_vers_imprimante_x(12, 600, 50), 233);
        QCOMPARE(mm_vers_imprimante_y(73, 600, 60), 1664);
        QCOMPARE(mm_vers_imprimante_y(4, 600, 0), 94);
        const conversion_fiche papier = conversion_imprimante(600, 600, QPoint(50, 60));
        QCOMPARE(papier.x(12), 233);
        // The line step is converted without the margin and added to the margined base, so the
        // offset is subtracted only once.
        QCOMPARE(papier.y(73, 4), 1664 + 94);
        QCOMPARE(papier.y(73, 0), 1664);
        QCOMPARE(papier.pixels_police(10), 83);
    }

    // The blank form at 96 dots per inch: white page, frame, lines, texts.
    void image_du_formulaire()
    {
        const QImage i = image_fiche(variante_fiche::formulaire, fiche_courante);
        QCOMPARE(i.size(), QSize(794, 1123));
        // 38 and 756, 1089 are the frame's corners at 10, 10 mm and 200, 288 mm; the pixels just
        // outside them and near the page corner must stay white.
        QCOMPARE(rgb(i, 38, 38), NOIR);
        QCOMPARE(rgb(i, 756, 1089), NOIR);
        QCOMPARE(rgb(i, 400, 38), NOIR);
        QCOMPARE(rgb(i, 37, 37), BLANC);
        QCOMPARE(rgb(i, 757, 1090), BLANC);
        QCOMPARE(rgb(i, 5, 5), BLANC);
        QCOMPARE(rgb(i, 397, 500), NOIR);  // x 105 mm, the middle line
        QCOMPARE(rgb(i, 400, 94), NOIR);   // y 25 mm
        // No antialiasing: the lines are pure black on pure white.
        QCOMPARE(rgb(i, 396, 500), BLANC);
        QCOMPARE(rgb(i, 398, 500), BLANC);
        // The title stands right under its top-left corner (12, 15 mm), not above it.
        auto encre = [&](QRect zone) {
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    if (rgb(i, x, y) != BLANC)
                        return true;
            return false;
        };
        // Rows 40 to 54 must be free of ink and rows 57 to 75 must hold some; 57 is 15 mm at 96
        // dpi, so the text hangs below its anchor point.
        QVERIFY(!encre(QRect(40, 40, 300, 15)));
        QVERIFY(encre(QRect(45, 57, 300, 19)));
    }

    // The sheet page draws its form on each show and shows the activity type.
    void page_dessinee_a_l_affichage()
    {
        Programme p;
        p.principal->Fiche1Click();
        QCoreApplication::processEvents();
        // The label's pixmap is drawn at the screen's device pixel ratio, so the logical size is
        // compared and the reference image is drawn at the same ratio.
        const QImage i = p.page->image->pixmap().toImage();
        QCOMPARE(i.deviceIndependentSize().toSize(), QSize(794, 1123));
        QCOMPARE(p.page->image->size(), QSize(794, 1123));
        QCOMPARE(rgb(i, 38, 38), NOIR);
        QCOMPARE(i, image_fiche(variante_fiche::formulaire, fiche_courante, i.devicePixelRatio()));
        QLabel* label = p.page->findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Travaux pratiques"));
        // Besides its text, the activity type label is expected at a fixed position on the page.
        QCOMPARE(label->pos(), QPoint(168, 234));
        sauver_capture(p.page->grab().toImage(), QStringLiteral("fiche_formulaire.png"));
        // Scrolling to the maximum shows the bottom of the form for the second capture.
        p.page->defilement->verticalScrollBar()->setValue(p.page->defilement->verticalScrollBar()->maximum());
        sauver_capture(p.page->grab().toImage(), QStringLiteral("fiche_formulaire_bas.png"));
    }

    // "Aperçu avant impression": the page copied, the preview drawn from it, and
    // only the new content on a second opening.
    void apercu()
    {
        Programme p;
        p.principal->Fiche1Click();
        remplir_page(*p.page, QStringLiteral("Premier"));
        QImage vue;
        bool maximisee = false;
        int molette = -1;
        {
            RepondeurScripte r;
            // The lambda runs inside the preview call, so the image, window state and scroll
            // position are read while the preview is shown and checked after the call returns.
            r.jouer([&] {
                QCoreApplication::processEvents();
                vue = p.apercu->image->pixmap().toImage();
                maximisee = p.apercu->windowState() & Qt::WindowMaximized;
                QScrollBar* barre = p.apercu->defilement->verticalScrollBar();
                barre->setValue(0);
                QWidget* cible = p.apercu->defilement->viewport();
                // An angle delta of (0, −120) is one wheel notch toward the user; from position 0
                // the scroll bar is expected to reach 10.
                QWheelEvent vers_soi(QPointF(5, 5), cible->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(cible, &vers_soi);
                molette = barre->value();
                sauver_capture(p.apercu->grab().toImage(), QStringLiteral("fiche_apercu.png"));
            });
            p.principal->Aperuavantimpression1Click();
            // Exactly one window request, named TForm14, shows that opening the preview showed
            // only the preview window.
            QCOMPARE(r.demandes().size(), 1);
            QCOMPARE(r.demandes().first().nom_fenetre, QStringLiteral("TForm14"));
        }
        // The page's fields are copied into `fiche_courante` before the preview is drawn, and the
        // preview image must equal `image_fiche` of that content.
        QCOMPARE(fiche_courante.systeme.texte(), QStringLiteral("Premier"));
        QCOMPARE(fiche_courante.evaluation[2].texte(), QStringLiteral("Premier évaluation"));
        QCOMPARE(p.apercu->windowTitle(), QStringLiteral("Fiche - Aperçu avant impression"));
        QVERIFY(maximisee);
        QVERIFY(p.apercu->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(p.apercu->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(p.apercu->palette().color(QPalette::Window), QColor(192, 220, 192));
        QCOMPARE(p.apercu->defilement->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(molette, 10);
        QCOMPARE(p.apercu->panneau->y(), 10);
        const int largeur_ecran = p.apercu->screen()->geometry().width();
        // The page panel is centred across the screen: with a 1920-pixel screen it lands at x 563;
        // its top sits 10 pixels down.
        QCOMPARE(p.apercu->panneau->x(), qRound((largeur_ecran - 794) / 2.0));
        QCOMPARE(vue.deviceIndependentSize().toSize(), QSize(794, 1123));
        sauver_capture(vue, QStringLiteral("fiche_apercu_page.png"));
        const QImage premiere = image_fiche(variante_fiche::apercu, fiche_courante, vue.devicePixelRatio());
        QCOMPARE(vue, premiere);

        remplir_page(*p.page, QStringLiteral("Second"));
        {
            RepondeurScripte r;
            r.jouer([&] { vue = p.apercu->image->pixmap().toImage(); });
            p.principal->Aperuavantimpression1Click();
        }
        QCOMPARE(fiche_courante.systeme.texte(), QStringLiteral("Second"));
        // On the second opening the image must differ from the first and match only the "Second"
        // content, so nothing of the earlier drawing is kept.
        QVERIFY(vue != premiere);
        QCOMPARE(vue, image_fiche(variante_fiche::apercu, fiche_courante, vue.devicePixelRatio()));
    }

    // "Imprimer": one A4 portrait page with the print texts; a cancelled dialog
    // copies and prints nothing.
    void impression()
    {
        Programme p;
        p.principal->Fiche1Click();
        remplir_page(*p.page, QStringLiteral("Alarme"));
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("fiche.pdf"));
        {
            RepondeurScripte r;
            // An empty PDF path stands for a cancelled print dialog: no file must appear, and
            // `fiche_courante` must keep its empty system text, so cancelling copies nothing out
            // of the page.
            r.impression_pdf(QString());
            p.principal->Imprimer1Click();
        }
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(fiche_courante.systeme.texte(), QString());
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            p.principal->Imprimer1Click();
            // A successful print must show no message.
            QVERIFY(r.textes().isEmpty());
        }
        QCOMPARE(fiche_courante.systeme.texte(), QStringLiteral("Alarme"));
        if (!qEnvironmentVariableIsEmpty("TESSAVEL_CAPTURES"))
            QFile::copy(pdf, qEnvironmentVariable("TESSAVEL_CAPTURES") + QStringLiteral("/fiche_imprimee.pdf"));
        const InfosPdf infos = lire_pdf(pdf);
        QCOMPARE(infos.pages, 1);
        // 595 × 842 points is A4 portrait.
        QCOMPARE(qRound(infos.formats.first().width()), 595);
        QCOMPARE(qRound(infos.formats.first().height()), 842);
        // Splitting at the '|' markers gives one entry per drawn text, so each expected label and
        // its value must be drawn as one text.
        const QStringList textes = texte_pdf_polices(pdf).split(u'|');
        for (const QString& attendu :
             {QStringLiteral("Système ou sous-système : Alarme"), QStringLiteral("CI : CI 4"),
              QStringLiteral("Repère : R1"), QStringLiteral("Niveau : Terminale"),
              QStringLiteral("de la séquence de : Cours"), QStringLiteral("Alarme prérequis"),
              QStringLiteral("Alarme évaluation"), QStringLiteral("Temps prévu : 2 h")})
            QVERIFY2(textes.contains(attendu), qPrintable(attendu + QStringLiteral(" / ") + textes.join(u'|')));
    }

    // A printer that cannot start: a French message, nothing printed.
    void imprimante_indisponible()
    {
        Programme p;
        p.principal->Fiche1Click();
        RepondeurScripte r;
        // A path inside a folder that does not exist keeps the PDF from being opened, so printing
        // cannot start.
        r.impression_pdf(QStringLiteral("/dossier/qui/n/existe/pas/fiche.pdf")).ok();
        p.principal->Imprimer1Click();
        // Exactly one message, which opens with the French text about printing failing to start.
        QCOMPARE(r.textes().size(), 1);
        QVERIFY(r.dernier_texte().startsWith(QStringLiteral("L'impression n'a pas pu commencer")));
        QVERIFY(!QFile::exists(QStringLiteral("/dossier/qui/n/existe/pas/fiche.pdf")));
    }

    // The print variant on a printer page: the frame lands at its millimetres
    // less the unprintable margin.
    void page_imprimee_en_pdf()
    {
        QTemporaryDir sortie;
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(sortie.filePath(QStringLiteral("a.pdf")));
        // The printer is set to landscape first so the test shows `imprimer_fiche` switching it to
        // A4 portrait itself.
        imprimante.setPageOrientation(QPageLayout::Landscape);
        QVERIFY(imprimer_fiche(imprimante, fiche_courante));
        QCOMPARE(imprimante.pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(imprimante.pageLayout().pageSize().id(), QPageSize::A4);
        const conversion_fiche c = conversion_imprimante(imprimante);
        // The paint rectangle's top-left corner in device pixels is the unprintable margin; the
        // conversion must use it as its offset, so x 10 mm lands at its dots less that margin.
        const QPoint marge = imprimante.pageLayout().paintRectPixels(imprimante.resolution()).topLeft();
        QCOMPARE(c.decalage, marge);
        QCOMPARE(c.x(10), mm_vers_pixels_x(10, imprimante.resolution()) - marge.x());
        const InfosPdf infos = lire_pdf(sortie.filePath(QStringLiteral("a.pdf")));
        QCOMPARE(infos.pages, 1);
        // A page taller than it is wide confirms the written PDF is portrait.
        QVERIFY(infos.formats.first().height() > infos.formats.first().width());
    }
};

// `QTEST_MAIN` creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDessinFiche)
#include "tst_dessin_fiche.moc"
