#!/usr/bin/env python3
"""Writes core/donnees/textes_programme.txt: the about-box texts, scrambled.

The file holds the key, the 64-character alphabet (the character at index i
stands for the 6-bit value i) and one scrambled text a line. The program
unscrambles them with decodage_texte. Edit TEXTES below and run this script.
"""
import pathlib

CLE = 47211
ALPHABET = "z1IgxN9wiCmUjG3XpfvBOKHl6RtkQ4eaub5WhcTqoF-ZsyS_YrVMEJn8D70P2AdL"
TEXTES = [
    "Tessavel",
    "Suivi des compétences en Bac Pro - version 1.00",
    "Outil d'évaluation et de diagnostic orienté compétences",
    "Les TP, les rotations et les notes d'une année scolaire",
    "sont gardés dans un seul fichier de suivi.",
    "Le référentiel du diplôme est dans le dossier Template.",
    "Acquisition des compétences : NA, EC, ED, AC.",
    "Logiciel libre d'utilisation pour les enseignants.",
    "Bonne année scolaire !",
]


def brouiller(clair: bytes, cle: int) -> bytes:
    k = cle
    sortie = bytearray()
    for p in clair:
        b = p ^ (k >> 8)
        sortie.append(b)
        k = ((b + k) * 80180 + 51381) % 65536
    return bytes(sortie)


def coder(octets: bytes) -> str:
    texte = []
    for i in range(0, len(octets), 3):
        groupe = octets[i:i + 3]
        v = int.from_bytes(groupe, "little")
        n = len(groupe) + 1
        for _ in range(n):
            texte.append(ALPHABET[v % 64])
            v //= 64
    return "".join(texte)


def main() -> None:
    assert len(set(ALPHABET)) == 64
    lignes = [f"cle={CLE}", f"alphabet={ALPHABET}"]
    for t in TEXTES:
        lignes.append("texte=" + coder(brouiller(t.encode("cp1252"), CLE)))
    cible = pathlib.Path(__file__).resolve().parent.parent / "core" / "donnees" / "textes_programme.txt"
    cible.write_text("\n".join(lignes) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
