#pragma once
// Bradesco, bank 237-2. The base class's barcode, digitable line, headers, trailers and return
// readers serve this bank; the layout supplies the hooks they call, its detail records and its
// code tables. Athena-Bradesco derives from it and builds its own CNAB 400 detail around
// GerarLinhaRegistroTransacao400.

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "core/bancoclass.h"
#include "core/tabelas.h"
#include "util/numbers.h"

namespace tavro {

class TRegistro;
class TextosLidos;
class TZuvoSacado;

// Bradesco's rules that the layouts issuing Bradesco boletos for other banks share (BIC,
// Bradesco-SICOOB, Uniprime): stated once here, used by TZuvoBancoBradesco as well.
namespace bradesco {

// The nosso-número digit once the calculator has run modulo 11: remainder 1 gives the letter P.
std::u16string DigitoModulo11P(const TZuvoCalcDigito& modulo);
// The nosso-número digit of the family over `documento`: modulo 11, weights 2 to 7 from the right.
std::u16string DigitoNossoNumero(TZuvoCalcDigito& modulo, std::u16string_view documento);
// The same over a wallet and a nosso número side by side, without a string made to join them.
std::u16string DigitoNossoNumero(TZuvoCalcDigito& modulo, std::u16string_view carteira, std::u16string_view nosso);
// The 25 digits of Bradesco's free field: the beneficiary's agency (4) and account (7), the wallet
// and the 11-digit nosso-número block between them, and "0". Anything that would not give exactly
// 25 digits is refused (naming the bank `Banco`): it would shift every digit after it.
std::u16string CampoLivre(const TZuvoCedente& Cedente, std::u16string_view Carteira, std::u16string_view NossoNumero,
                          std::u16string_view Banco = u"BRADESCO");
// The beneficiary's agency (4 digits) and account (7) as the free field carries them: a blank one,
// one with anything but digits or one with more significant digits is refused, naming it, since the
// barcode would pay another account. The text is the thread's, valid until its next call.
std::u16string_view AgenciaContaCampoLivre(const TZuvoCedente& Cedente);
// The payer's postal code as its eight digits; more digits are refused.
std::u16string CEPSacado(const TZuvoSacado& Sacado);
// The same for a postal code read where the title holds it, into a value of its own, which a
// record field takes as it is.
struct DigitosCEP {
  char16_t unidades[8];
  operator std::u16string_view() const { return {unidades, std::size(unidades)}; }
};
DigitosCEP CEPSacado(std::u16string_view cep);
// The bank files that share these rules call the rounding of every record by this name too.
using tavro::Centesimos;
// Whether the title names a guarantor (its name or its document).
bool TemAvalista(const TZuvoTitulo& ZuvoTitulo);
// The guarantor where the family's CNAB 400 detail carries it, at 335-394, the field that
// otherwise holds the first message line: its CNPJ/CPF in 15 digits, two blanks and its name.
void SacadorAvalista400(TRegistro& r, const TZuvoTitulo& ZuvoTitulo);
// The family's type 7 record, the guarantor's address, numbered `Sequencia`; `final` writes
// 367-394, the title's identification as the message record has it. Empty when the guarantor
// has no address.
std::u16string RegistroAvalista400(const TZuvoTitulo& ZuvoTitulo, int Sequencia,
                                   const std::function<void(TRegistro&)>& final);
// The whole days from the due date to the protest date in two digits. A longer count is refused:
// cut to its first two digits it would ask the bank for another term.
std::u16string DiasProtesto(TZuvoTitulo& ZuvoTitulo);
// The protest or the write-off of the family's CNAB 400 detail (157-160) as Bradesco's manual asks
// them: "06" and the protest's calendar days (5 to 99), or "18", "Decurso de prazo", and the
// write-off's days; a title with both is refused. Without either, `Banco`'s base instructions.
std::u16string InstrucoesProtesto400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo);
// The type 2 message record of a CNAB 400 detail: four lines of the title's message from line
// `Primeira` on (counting from 0), then what `final` writes from column 322 up to 394, and the
// sequence number. Empty when the message has no line from there. The first line travels in the
// type 1 record where it has a field; a layout whose detail has none starts from 0, so that the
// first line is never the one left out. `Sempre` writes the record without lines too, for what
// `final` carries.
std::u16string RegistroMensagens400(const TZuvoTitulo& ZuvoTitulo, int Sequencia,
                                    const std::function<void(TRegistro&)>& final, int Primeira = 1,
                                    bool Sempre = false);

// Bradesco's tables of return occurrences, each family's as its manual lists it: also read by the
// layouts whose return files are Bradesco's own (Unicred SC's, under 237).
const TabelasOcorrencia& Ocorrencias();

}  // namespace bradesco

class TZuvoBancoBradesco : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradesco(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                    TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  // 157-160 of the CNAB 400 detail: "06" and the protest's calendar days, or "18" (decurso de
  // prazo) and the write-off's days; one instruction, so a title with both is refused. The
  // cancellation of the automatic protest (toRemessaNaoProtestar, code 31) writes "9999" whatever the
  // title carried when it was registered; any other code 31 repeats what the registration sent.
  std::u16string InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) override;
  // C019 and G074 of segments P and R: the first day of the interest ("deverá ser maior que a Data
  // de Vencimento") and of the fine, the day after the due date for a date on or before it.
  std::u16string DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;
  std::u16string DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400Transacao4(TZuvoTitulo& ZuvoTitulo, const std::u16string& ALinha) override;

  // --- Code tables ------------------------------------------------------------------------------
  // Each family's table of return occurrences is its manual's: CNAB 400 "109 a 110 -
  // Identificações de Ocorrência", CNAB 240 C044.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  // The reasons of a CNAB 240 segment T (C047), which its reader asks as numbers; empty in CNAB 400.
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  // The reasons of a CNAB 400 detail (319-328), and the PIX results of a registration (P1 to P8) in
  // either family; empty for the other reasons of a CNAB 240 segment.
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;

 protected:
  // The upper-cased type 1 detail line of the title, numbered after the lines already in
  // aRemessa; the list is only counted, not changed.
  std::u16string GerarLinhaRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa);
  // 367-394 of the records that follow the detail: wallet, agency, account, nosso número.
  void IdentificacaoTitulo400(TRegistro& r, const TZuvoTitulo& t, const std::u16string& nossoNumero,
                              const std::u16string& digito);

 private:
  // Whether the component reads or writes CNAB 240, which decides the tables.
  bool C240() const;
  // What ValidaNossoNumeroResponsavel answers, the number as a view of what `texto` read (or of
  // `zeros`, where the bank numbers the title): a detail writes it without a string of its own.
  // `carteira` is the title's wallet as `texto` read it, which the digit is calculated over.
  std::u16string_view NossoNumeroDoRegistro(TZuvoTitulo& ZuvoTitulo, TextosLidos& texto, std::u16string_view carteira,
                                            std::u16string& digito, std::u16string& zeros);
};

}  // namespace tavro
