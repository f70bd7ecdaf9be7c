#pragma once
// The remittance driver, with the layout object that writes the records given explicitly. The
// component runs it with its bank's layout (TZuvoBoleto::GerarRemessa); a layout built on its own
// (a test double, a benchmark) runs through exactly the same checks, records and file writing.

#include <iosfwd>
#include <string>

namespace tavro {

class TZuvoBancoClass;
class TZuvoBoleto;

// Checks the run, creates the remittance directory, names the file, makes the records of the
// header, of every title in list order and of the trailer, and writes them as they are made into
// one file in the ANSI code page (Windows-1252), CR LF after every line, no byte-order mark. Answers the file's
// full name. Raises on the first failure; a failed remittance leaves no file behind and an
// existing file of the same name is replaced only by a complete new one.
std::u16string GerarArquivoRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa);

// The same remittance written into the stream at its position; answers the name the file would
// have had. Creates no directory and no file; a stream that cannot take the bytes raises.
std::u16string GerarStreamRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa,
                                  std::ostream& AStream);

// The bytes of the remittance file alone: counters of the batch reset, records collected,
// characters normalised and encoded. Creates no directory and no file.
std::string MontarRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa);

}  // namespace tavro
