#pragma once
// Banco Safra, bank 422-7. The base class's barcode assembly and digitable line serve this bank
// with its own free field; the layout writes and reads both file families itself. Its CNAB 400
// family is shared with the Safra-Bradesco layout, whose files go to Safra too: the pieces both
// write and read alike live in namespace safra below.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/bancoclass.h"
#include "util/numbers.h"

namespace tavro {

class TRegistro;
class TZuvoSacado;

class TZuvoBancoSafra : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSafra(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  // Starts a new batch: sequence, counts and totals of this remittance begin at zero.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  // Sets the title's Instrucao1 to the protest code it writes.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The CNAB 400 files read the manual of 2016 with the codes of 2010 it no longer lists; the
  // CNAB 240 files the layout's table, which is that of 2010.
  std::u16string DescricaoDoCodigo(int codigo) override;
  // Only refused registrations have reasons; any other kind answers empty text.
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank's five-digit agency carries its check digit: none is asked for.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The family of the return being read (the component's remittance layout).
  bool Layout240() const;
  // The agency (5 digits), the account (8) and its digit (1) as the free field carries them.
  std::u16string AgenciaContaCodigoBarras();
  // The remittance number of the file being written, carried by its CNAB 400 records.
  int FNumeroRemessa = 0;
  // Titles and their total value per collection kind in the CNAB 240 batch being written; the
  // segments of the batch are counted in fpQtdRegsLote.
  int FQuantidadeCobrancaSimples = 0;
  int FQuantidadeCobrancaVinculada = 0;
  int FQuantidadeCobrancaCaucionada = 0;
  int FQuantidadeCobrancaDescontada = 0;
  Currency FValorCobrancaSimples;
  Currency FValorCobrancaVinculada;
  Currency FValorCobrancaCaucionada;
  Currency FValorCobrancaDescontada;
};

// Pieces shared by the Safra and Safra-Bradesco layouts: the Safra CNAB 400 file family, which
// both write and read since Safra receives the files of both, the bank's rejection reasons and the
// field rules their records share.
namespace safra {

// Appends the upper-cased CNAB 400 header; `empresa` writes positions 27 to 40, where each layout
// names the beneficiary its own way.
void GerarHeader400(TZuvoBancoClass& banco, int NumeroRemessa, TStringList& ARemessa,
                    const std::function<void(TRegistro&)>& empresa);
// Appends the CNAB 400 trailer with the detail count and value total of the file.
void GerarTrailer400(int quantidade, Currency total, int NumeroRemessa, TStringList& ARemessa);
// The first detail of a CNAB 400 return file, where the beneficiary's agency, account and document
// travel; nullptr for a file without details.
std::optional<std::u16string> PrimeiroDetalhe400(const TLinhasRetorno& ARetorno);
// The fields every CNAB 400 return detail carries in the same columns; reasons and document kind
// are each layout's own.
void LerDetalhe400(TZuvoBancoClass& banco, TZuvoTitulo& titulo, const std::u16string& linha);

// Texts of the bank's rejection reasons in each layout's spelling; nullptr for a reason without
// text, which then reads as MotivoDesconhecido.
const char16_t* MotivoSafra(int motivo);
const char16_t* MotivoSafraBradesco(int motivo);
std::u16string MotivoDesconhecido(int motivo);

// The instructions of the CNAB 400 detail (109-110), as Safra reads them in the files of both
// layouts.
TZuvoInstrucoesRemessa InstrucoesRemessa400();
// What Safra's CNAB 400 layout requires of an instruction beyond the datum it changes: the new
// number (`seuNumero`, what 111-120 carry) of a change of it, the simple collection (`carteira`,
// what 108 carries, "1") of a negative listing's instructions; each refused naming it
// (`campoCarteira` names where the host gives the wallet).
void ExigeDadosInstrucao400(const TZuvoTitulo& titulo, std::u16string_view seuNumero, std::u16string_view carteira,
                            std::u16string_view campoCarteira);

// The digits of an agency, account or code typed by the host, zero-filled to `tamanho` as the
// barcode carries them. Leading zeros do not count; a blank one, one with anything but digits or
// one with more significant digits than fit is refused, since it would name another account.
std::u16string Digitos(const std::u16string& texto, int tamanho, const char16_t* nome);
// The nosso número in the nine digits both layouts give it.
std::u16string NossoNumero9(const TZuvoTitulo& titulo);
// A one-position field: the trimmed value, `vazio` when there is none; a longer value is refused
// rather than cut to its first character.
std::u16string Um(const std::u16string& texto, int posicao, const char16_t* nome, const char16_t* vazio = u" ");
// A two-digit instruction code typed by the host: blank reads 00; anything longer or with letters
// would reach the bank as another instruction.
std::u16string Instrucao2(const std::u16string& instrucao, int ini, const char16_t* nome);
// The payer's postal code as its eight digits (a lost leading zero put back); empty without one.
std::u16string CEP8(const TZuvoSacado& sacado);
// The bank files that share these rules call the rounding of every record by this name too.
using tavro::Centesimos;

// The instructions of a CNAB 400 detail (157-160) with the protest days (106-107) and the place of
// the fine, as Safra reads them: the protest days with instruction 10 in the second instruction,
// the fine (206-218, in place of the abatement) with instruction 16 in the first. The title's own
// protest date and fine set these codes; a title whose instructions contradict them, or whose fine
// and abatement would share the one place, is refused. `diasInstrucao` are protest days a layout
// takes from an instruction of its own (0: none); `registro` is whether the detail registers the
// title, the only movement that carries the fine.
struct Instrucoes400 {
  std::u16string primeira;
  std::u16string segunda;
  int64_t diasProtesto = 0;
  bool multa = false;
};
Instrucoes400 Instrucoes(const TZuvoTitulo& titulo, bool registro, int64_t diasInstrucao);
// Where a CNAB 400 detail asks the protest: the second instruction's 10 and its days.
inline constexpr std::u16string_view kColunasDoProtesto400 = u"159 a 160 e 106 a 107";

}  // namespace safra

}  // namespace tavro
