/*
 * Answers the program's dialogs from a first-in first-out queue for the lifetime of a
 * RepondeurScripte, which installs itself as the responder and puts back the previous one when
 * destroyed, so nested objects unwind in reverse order. The queueing methods append one Entree of
 * a given Sorte. Each dialog override goes through prendre(), which records the request and pops
 * the head of the queue only when its sorte matches. Otherwise it fails the running test, and the
 * override returns a cancel-like default so that the program can carry on. The recorded requests
 * feed textes(), genres() and dossiers().
 */
#include "support/repondeur_scripte.h"

#include <QDialog>
#include <QFileInfo>
#include <QtTest>

using dialogues::Demande;
using dialogues::Genre;
using dialogues::Reponse;

namespace {

// Names used only in the failure message of an unexpected dialog.
const char* nom_genre(Genre g)
{
    switch (g) {
    case Genre::Information: return "information";
    case Genre::Avertissement: return "avertissement";
    case Genre::Erreur: return "erreur";
    case Genre::Question: return "question";
    case Genre::AvertissementQuestion: return "avertissement Oui/Non";
    case Genre::OkAnnuler: return "OK/Annuler";
    case Genre::OuvrirFichier: return "ouverture de fichier";
    case Genre::EnregistrerFichier: return "enregistrement de fichier";
    case Genre::ChoisirDossier: return "choix de dossier";
    case Genre::Couleur: return "couleur";
    case Genre::Police: return "police";
    case Genre::Impression: return "impression";
    case Genre::Modal: return "fenêtre modale";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

}  // namespace

// The previous responder is read before installing this one, so the destructor can put it back.
RepondeurScripte::RepondeurScripte() : precedent_(dialogues::repondeur())
{
    dialogues::installer_repondeur(this);
}

RepondeurScripte::~RepondeurScripte()
{
    dialogues::installer_repondeur(precedent_);
    // Answers still queued at destruction fail the test; vider() empties the queue first for a
    // test that stops early.
    if (!file_.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 réponse(s) scriptée(s) non utilisée(s)").arg(file_.size())),
                     __FILE__, __LINE__);
}

RepondeurScripte& RepondeurScripte::reponse(Reponse r)
{
    // The answer travels as an int in the QVariant and is cast back in message().
    file_.append({Sorte::Message, QVariant::fromValue(int(r)), {}});
    return *this;
}

RepondeurScripte& RepondeurScripte::chemin(const QString& c)
{
    file_.append({Sorte::Chemin, c, {}});
    return *this;
}

RepondeurScripte& RepondeurScripte::couleur(const QColor& c)
{
    file_.append({Sorte::Couleur, c, {}});
    return *this;
}

RepondeurScripte& RepondeurScripte::police(const QFont& f)
{
    file_.append({Sorte::Police, f, {}});
    return *this;
}

RepondeurScripte& RepondeurScripte::impression_pdf(const QString& fichier)
{
    file_.append({Sorte::Impression, fichier, {}});
    return *this;
}

RepondeurScripte& RepondeurScripte::modal(std::function<int(QDialog*)> action)
{
    file_.append({Sorte::Modal, {}, std::move(action)});
    return *this;
}

RepondeurScripte& RepondeurScripte::jouer(std::function<void()> action)
{
    // The action is moved into the lambda; the window is shown so the action works on visible
    // widgets, and its result is read after hiding it.
    return modal([action = std::move(action)](QDialog* f) {
        f->show();
        action();
        f->hide();
        return f->result();
    });
}

QStringList RepondeurScripte::textes() const
{
    QStringList t;
    for (const Demande& d : demandes_)
        if (d.genre <= Genre::OkAnnuler)
            t << d.texte;
    return t;
}

QList<Genre> RepondeurScripte::genres() const
{
    QList<Genre> g;
    for (const Demande& d : demandes_)
        if (d.genre <= Genre::OkAnnuler)
            g << d.genre;
    return g;
}

QStringList RepondeurScripte::dossiers() const
{
    QStringList l;
    for (const Demande& d : demandes_) {
        // A save dialog's dossier holds the proposed file, so only its folder is kept:
        // "/x/notes.txt" gives "/x".
        if (d.genre == Genre::EnregistrerFichier)
            l << QFileInfo(d.dossier).absolutePath();
        else if (d.genre == Genre::OuvrirFichier || d.genre == Genre::ChoisirDossier)
            l << d.dossier;
    }
    return l;
}

QString RepondeurScripte::dernier_texte() const
{
    const QStringList t = textes();
    return t.isEmpty() ? QString() : t.last();
}

void RepondeurScripte::vider()
{
    file_.clear();
}

RepondeurScripte::Entree RepondeurScripte::prendre(Sorte sorte, const Demande& d, bool* trouve)
{
    // Every request is recorded, the unexpected ones too, so textes() and demandes() still show
    // them after a failure.
    demandes_.append(d);
    // Only the head is compared; a matching entry further back is not searched for, and a
    // mismatched head stays queued.
    if (file_.isEmpty() || file_.first().sorte != sorte) {
        *trouve = false;
        // qFail records the failure, but the dialog call still has to return, so an empty entry
        // comes back with trouve false.
        QTest::qFail(qPrintable(QStringLiteral("Dialogue inattendu (%1) : %2")
                                    .arg(QString::fromLatin1(nom_genre(d.genre)), d.texte)),
                     __FILE__, __LINE__);
        return {};
    }
    *trouve = true;
    return file_.takeFirst();
}

Reponse RepondeurScripte::message(const Demande& d)
{
    bool trouve = false;
    const Entree e = prendre(Sorte::Message, d, &trouve);
    if (!trouve)
        return d.genre == Genre::Question || d.genre == Genre::AvertissementQuestion ? Reponse::Non : (d.genre == Genre::OkAnnuler ? Reponse::Annuler : Reponse::Ok);
    return Reponse(e.valeur.toInt());
}

QString RepondeurScripte::chemin(const Demande& d)
{
    bool trouve = false;
    const Entree e = prendre(Sorte::Chemin, d, &trouve);
    return trouve ? e.valeur.toString() : QString();
}

std::optional<QColor> RepondeurScripte::couleur(const Demande& d)
{
    bool trouve = false;
    const Entree e = prendre(Sorte::Couleur, d, &trouve);
    // A queued invalid colour means the colour dialog was cancelled.
    if (!trouve || !e.valeur.value<QColor>().isValid())
        return std::nullopt;
    return e.valeur.value<QColor>();
}

std::optional<QFont> RepondeurScripte::police(const Demande& d)
{
    bool trouve = false;
    const Entree e = prendre(Sorte::Police, d, &trouve);
    if (!trouve)
        return std::nullopt;
    return e.valeur.value<QFont>();
}

bool RepondeurScripte::impression(const Demande& d, QPrinter& imprimante)
{
    bool trouve = false;
    const Entree e = prendre(Sorte::Impression, d, &trouve);
    // An empty file name means cancelled; otherwise the printer is switched to PDF output into
    // that file.
    if (!trouve || e.valeur.toString().isEmpty())
        return false;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(e.valeur.toString());
    return true;
}

int RepondeurScripte::modal(const Demande& d, QDialog* fenetre)
{
    bool trouve = false;
    const Entree e = prendre(Sorte::Modal, d, &trouve);
    // An entry with an empty function rejects the window.
    if (!trouve || !e.action)
        return QDialog::Rejected;
    return e.action(fenetre);
}
