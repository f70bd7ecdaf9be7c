#!/usr/bin/env python3
"""host.py - drives libtavroboleto.so from Python with ctypes, as examples/host.c does from C:
loads the library, declares its ten functions and calls them, printing every answer.

    python3 examples/host.py LIBRARY OUTPUT_DIR [RETURN_FILE] [--more-banks]

With --more-banks it goes on to Itau, Banco do Brasil and Sicredi: one title each, its remittance
file and one return file of the bank read back (examples/retorno-*.ret), the returned title matched
to the issued one and told paid or not.

Only the standard library is used. What the declarations below take care of:
  - text goes in as Windows-1252 (ANSI) bytes, NUL-terminated (ctypes.c_char_p);
  - amounts are 64-bit integers holding the value times 10000 (R$ 12,34 is 123400);
  - every answer is a pointer to UTF-16LE text owned by the library, valid until the thread's
    next call: it is declared as a plain pointer and copied out at once.
The remittance file and the boletos (boletos.pdf) are written into OUTPUT_DIR, made when missing.
LIBRARY is a path, or a name the system's loader finds (libtavroboleto.so.1 once installed). Exits
with 1 when any call failed.
"""

import ctypes
import os
import sys
import tempfile

TEXT = ctypes.c_char_p
INT = ctypes.c_int32
AMOUNT = ctypes.c_int64

# The ten functions: argument types in call order (tavro_boleto.h).
SIGNATURES = {
    "BOL_Banco": [TEXT, TEXT, TEXT, INT, INT, INT],
    "BOL_Cedente": [TEXT] * 22,
    "BOL_Boleto": [TEXT] * 10 + [INT],
    "BOL_NovoTitulo": [TEXT] * 27 + [AMOUNT] * 5,
    "BOL_Imprimir": [INT],
    "BOL_GerarRemessa": [INT],
    "BOL_LimparBoletos": [],
    "BOL_LerRetorno": [TEXT],
    "BOL_DadosTitulo": [INT],
    "BOL_DadosUltimoTitulo": [],
}


class Library:
    """The library's ten functions, taking Python values and answering Python text."""

    def __init__(self, path):
        self._lib = ctypes.CDLL(path)
        for name, argtypes in SIGNATURES.items():
            function = getattr(self._lib, name)
            function.argtypes = argtypes
            # Not c_char_p: the answer is 16-bit text, which a c_char_p would cut at its first
            # zero byte.
            function.restype = ctypes.c_void_p

    def call(self, name, *args):
        converted = [a.encode("cp1252") if isinstance(a, str) else a for a in args]
        return utf16_text(getattr(self._lib, name)(*converted))


def load_pinned(path):
    """Loads the library with the C locale pinned. The library reads dates ("10/03/2024") and
    writes dates and amounts in the format of the locale the environment names when it is loaded
    (LC_ALL, else LC_TIME and LC_NUMERIC, else LANG), once: under en_US.UTF-8 "10/03/2024" would be
    3 October and "30/12/1899" (no date) refused. With LC_ALL=C it is dd/mm/yyyy and a decimal comma
    on every machine. The environment is put back once the library has taken its reading."""
    saved = os.environ.get("LC_ALL")
    os.environ["LC_ALL"] = "C"
    try:
        return Library(path)
    finally:
        if saved is None:
            os.environ.pop("LC_ALL", None)
        else:
            os.environ["LC_ALL"] = saved


def utf16_text(address):
    """Copies the library's answer: UTF-16LE units up to the first 16-bit zero."""
    if not address:
        return None
    units = ctypes.cast(address, ctypes.POINTER(ctypes.c_uint16))
    n = 0
    while units[n] != 0:
        n += 1
    return ctypes.string_at(address, 2 * n).decode("utf-16-le", errors="replace")


all_ok = True


def say(line):
    sys.stdout.buffer.write((line + "\n").encode("utf-8"))
    sys.stdout.flush()


def print_answer(call, answer):
    """Prints the answer; every call that does not answer "OK" (or "OK|...") counts as failed."""
    global all_ok
    if answer is None:
        say(f"{call} -> (no answer)")
        all_ok = False
        return
    if not answer.startswith("OK"):
        all_ok = False
    say(f"{call} -> {answer}")


def print_file_start(folder, name):
    """Prints the first lines of a remittance file (Windows-1252 text, CR LF after every line)."""
    global all_ok
    path = f"{folder}/{name}"
    try:
        with open(path, "rb") as f:
            lines = f.read().split(b"\r\n")
    except OSError:
        say(f"{path}: not written")
        all_ok = False
        return
    if lines[-1] == b"":
        lines.pop()
    say(f"{path}:")
    for line in lines[:3]:
        say(f"  {line[:90].decode('cp1252', errors='replace')}...")


def print_boletos(lib, output_dir):
    """BOL_Imprimir shows a preview: with a desktop display the PDF opens in the desktop's viewer;
    without one the library writes the PDF into the temporary folder (TMPDIR) under a new unique
    name and says where on standard error. As host.c does, this host hides the display for the
    call, points TMPDIR at a folder of its own inside the output folder, names the PDF written
    there boletos.pdf, and shows the library's message afterwards with that final name."""
    global all_ok
    staging = tempfile.mkdtemp(prefix=".boletos-", dir=output_dir)
    messages = tempfile.TemporaryFile(dir=output_dir)
    sys.stderr.flush()
    saved_stderr = os.dup(2)
    os.dup2(messages.fileno(), 2)
    saved_env = {k: os.environ.get(k) for k in ("TMPDIR", "DISPLAY", "WAYLAND_DISPLAY")}
    os.environ["TMPDIR"] = staging
    os.environ.pop("DISPLAY", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    try:
        print_answer("BOL_Imprimir", lib.call("BOL_Imprimir", 0))
    finally:
        for key, value in saved_env.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        os.dup2(saved_stderr, 2)
        os.close(saved_stderr)

    final = f"{output_dir}/boletos.pdf"
    written = None
    for name in sorted(os.listdir(staging)):
        path = f"{staging}/{name}"
        if name.startswith("."):
            continue
        if written is None and name.endswith(".pdf"):
            os.replace(path, final)
            mask = os.umask(0)
            os.umask(mask)
            os.chmod(final, 0o666 & ~mask)
            written = path
        else:
            os.unlink(path)
    os.rmdir(staging)

    messages.seek(0)
    text = messages.read().decode("utf-8", errors="replace")
    messages.close()
    if written is not None:
        text = text.replace(written, final)
    sys.stderr.write(text)
    sys.stderr.flush()
    if written is not None:
        say(f"{final}: the boletos")
    else:
        say(f"{final}: not written")
        all_ok = False


# Three more banks, each with one title, its remittance file and one return file of the bank
# (examples/retorno-*.ret: small files typed for this example, one title each). What each needs
# comes from docs/exports.md alone:
#   - the beneficiary's arguments in BOL_Cedente's order (alphabetical: pTipoInscricao is the 21st);
#   - "paid": the bank's occurrence codes that carry an amount received (the per-bank tables);
#   - "match": how the returned title is found among the issued ones (field 1 after the return
#     against field 1 at issue, or against the digits of field 8, the nosso número as printed).
OTHER_BANKS = [
    {
        "name": "Itaú", "kind": "cobItau", "family": "CNAB400",
        # pAgencia .. pUF, in the order of the call
        "cedente": ["1234", "", "Centro", "tcSimples", "01310-100", "São Paulo",
                    "11.222.333/0001-81", "", "", "", "12345", "1", "", "Av. Paulista", "",
                    "Empresa Exemplo Ltda", "1000", "tbCliEmite", "", "tctSimples", "pJuridica", "SP"],
        "wallet": "109", "nosso_numero": "1001", "document": "NF-2001",
        "remittance": "remessa-itau.rem", "return": "retorno-itau.ret",
        "paid": {"06", "07", "08", "10", "59", "72"}, "match": "field 1",
    },
    {
        "name": "Banco do Brasil", "kind": "cobBancoDoBrasil", "family": "CNAB240",
        "cedente": ["1234", "3", "Centro", "tcSimples", "01310-100", "São Paulo",
                    "11.222.333/0001-81", "", "", "", "12345", "5", "1234567", "Av. Paulista", "019",
                    "Empresa Exemplo Ltda", "1000", "tbCliEmite", "", "tctSimples", "pJuridica", "SP"],
        "wallet": "17", "nosso_numero": "2001", "document": "NF-2002",
        "remittance": "remessa-bb.rem", "return": "retorno-bb.ret",
        "paid": {"06", "17"}, "match": "field 1",
    },
    {
        "name": "Sicredi", "kind": "cobSicred", "family": "CNAB400",
        "cedente": ["0100", "02", "Centro", "tcSimples", "01310-100", "São Paulo",
                    "11.222.333/0001-81", "12345", "", "", "12345", "6", "", "Av. Paulista", "",
                    "Empresa Exemplo Ltda", "1000", "tbCliEmite", "", "tctSimples", "pJuridica", "SP"],
        "wallet": "1", "nosso_numero": "3", "document": "NF-2003",
        "remittance": "remessa-sicredi.rem", "return": "retorno-sicredi.ret",
        "paid": {"06", "15", "17"}, "match": "field 8",
    },
]


def fields(answer):
    """The 17 fields of a title's data ("OK|f1|f2|..."), numbered from 1 as the reference does."""
    return dict(enumerate(answer.split("|")[1:], start=1)) if answer and answer.startswith("OK|") else {}


def digits(text):
    return "".join(c for c in text if c.isdigit())


def other_bank(lib, output_dir, here, bank):
    global all_ok
    name = bank["name"]
    print_answer(f"{name}: BOL_Banco", lib.call("BOL_Banco", bank["kind"], "", "", 0, 0, 0))
    print_answer(f"{name}: BOL_Cedente", lib.call("BOL_Cedente", *bank["cedente"]))
    print_answer(f"{name}: BOL_Boleto", lib.call(
        "BOL_Boleto", "", "", output_dir, output_dir, "False", bank["family"], "False",
        bank["remittance"], "", "", 1))
    print_answer(f"{name}: BOL_LimparBoletos", lib.call("BOL_LimparBoletos"))
    # R$ 150,00 due on 14 December 2026: "14/12/2026" under the pinned C locale.
    print_answer(f"{name}: BOL_NovoTitulo", lib.call(
        "BOL_NovoTitulo", "01/12/2026", "14/12/2026", bank["document"], "DM", "atNao", "01/12/2026",
        bank["wallet"], bank["nosso_numero"], "José da Silva", "111.444.777-35", "Rua das Flores",
        "12", "Jardim", "Campinas", "SP", "13000-000", "", "30/12/1899", "30/12/1899", "",
        "30/12/1899", "", "", "", "", "pFisica", "30/12/1899", 1500000, 0, 0, 0, 0))
    issued = lib.call("BOL_DadosUltimoTitulo")
    print_answer(f"{name}: BOL_DadosUltimoTitulo", issued)
    print_answer(f"{name}: BOL_GerarRemessa", lib.call("BOL_GerarRemessa", 1))
    print_file_start(output_dir, bank["remittance"])

    print_answer(f"{name}: BOL_LerRetorno", lib.call("BOL_LerRetorno", f"{here}/{bank['return']}"))
    returned = lib.call("BOL_DadosTitulo", 0)
    print_answer(f"{name}: BOL_DadosTitulo(0)", returned)

    at_issue, back = fields(issued), fields(returned)
    if bank["match"] == "field 1":
        key_issued, key_back = at_issue.get(1, ""), back.get(1, "")
    else:
        key_issued, key_back = digits(at_issue.get(8, "")), back.get(1, "")
    if not key_issued or key_issued != key_back:
        say(f"{name}: the returned title {key_back!r} is not the issued {key_issued!r}")
        all_ok = False
        return
    code = back.get(12, "")
    state = f"paid, {back.get(4, '')} received on {back.get(15, '')}" if code in bank["paid"] else "not paid"
    say(f"{name}: title {back.get(2, '')} (nosso número {key_back}): occurrence {code}, {state}")


def main(argv):
    more_banks = "--more-banks" in argv[1:]
    argv = [a for a in argv if a != "--more-banks"]
    if len(argv) not in (3, 4):
        print(f"usage: {argv[0]} LIBRARY OUTPUT_DIR [RETURN_FILE] [--more-banks]", file=sys.stderr)
        return 2
    library, output_dir = argv[1], argv[2]
    return_file = argv[3] if len(argv) == 4 else None
    os.makedirs(output_dir, exist_ok=True)
    try:
        lib = load_pinned(library)
    except (OSError, AttributeError) as e:
        print(f"cannot load {library}: {e}", file=sys.stderr)
        return 1
    say(f"{library}: the ten functions found; output folder {output_dir}")

    # The bank, with a guidance line that the call takes in Windows-1252 ("Orientação").
    print_answer("BOL_Banco", lib.call("BOL_Banco", "cobBradesco", "",
                                       "Orientação: pagar até o vencimento", 0, 0, 0))

    print_answer("BOL_Cedente", lib.call(
        "BOL_Cedente", "1234", "5", "Centro", "tcSimples", "01310-100", "São Paulo",
        "11.222.333/0001-81", "1234567", "", "Sala 1", "12345", "6", "", "Av. Paulista", "",
        "Empresa Exemplo Ltda", "1000", "tbCliEmite", "(11) 5555-0000", "tctSimples", "pJuridica",
        "SP"))

    print_answer("BOL_Boleto", lib.call(
        "BOL_Boleto", "12/03/2024", "", output_dir, output_dir, "True", "CNAB400", "False",
        "remessa-bradesco.rem", "retorno-bradesco.ret", "", 1))

    # Two titles: R$ 150,00 and R$ 1.234,56 (amounts are the value times 10000).
    print_answer("BOL_NovoTitulo", lib.call(
        "BOL_NovoTitulo", "01/03/2024", "10/03/2024", "NF-1001", "DM", "atNao", "01/03/2024",
        "09", "1", "José da Silva", "111.444.777-35", "Rua das Flores", "12", "Jardim",
        "Campinas", "SP", "13000-000", "", "11/03/2024", "05/03/2024", "", "30/12/1899",
        "Referente à nota 1001", "", "", "", "pFisica", "11/03/2024",
        1500000, 500, 0, 0, 20000))
    print_answer("BOL_NovoTitulo", lib.call(
        "BOL_NovoTitulo", "01/03/2024", "20/03/2024", "NF-1002", "DM", "atNao", "01/03/2024",
        "09", "2", "Comercial Souza ME", "11.222.333/0001-81", "Av. Brasil", "500", "Centro",
        "Rio de Janeiro", "RJ", "20000-000", "", "21/03/2024", "15/03/2024", "", "30/12/1899",
        "", "", "", "", "pJuridica", "21/03/2024", 12345600, 0, 0, 0, 0))

    print_answer("BOL_DadosTitulo(0)", lib.call("BOL_DadosTitulo", 0))
    print_answer("BOL_DadosUltimoTitulo", lib.call("BOL_DadosUltimoTitulo"))

    # The remittance file for the bank, then its first characters.
    print_answer("BOL_GerarRemessa", lib.call("BOL_GerarRemessa", 1))
    print_file_start(output_dir, "remessa-bradesco.rem")

    # The boletos, as a PDF file in the output folder.
    print_boletos(lib, output_dir)

    # The bank's answer: the titles come back with their occurrences.
    if return_file is not None:
        print_answer("BOL_LerRetorno", lib.call("BOL_LerRetorno", return_file))
        print_answer("BOL_DadosTitulo(0)", lib.call("BOL_DadosTitulo", 0))
        print_answer("BOL_DadosTitulo(1)", lib.call("BOL_DadosTitulo", 1))

    if more_banks:
        say("--- Itaú, Banco do Brasil and Sicredi")
        here = os.path.dirname(os.path.abspath(__file__))
        for bank in OTHER_BANKS:
            other_bank(lib, output_dir, here, bank)

    return 0 if all_ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
