#pragma once
// C6 Bank, bank 336-0. Its own CNAB 400 family: header, a type 1 detail per title followed by an
// optional type 2 message record, and its return reader. CNAB 240 remittances are refused.
//
// Pefisa (bank 174) uses much of this layout without deriving from it: the nosso-número digit,
// the fine rate, the type 2 record, the common part of the type 1 record and the code tables.
// Those live once, in namespace c6 below.

#include <string>
#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

class TRegistro;

namespace c6 {

// The nosso-número digit once the calculator ran: remainder 1 gives "P".
std::u16string DigitoNossoNumero(const TZuvoCalcDigito& modulo);
// The 25 characters of the barcode's free field.
std::u16string CampoLivre(const TZuvoCedente& cedente, const TZuvoTitulo& titulo);

// The header record; `conta` is what goes at 109-120, twelve characters.
std::u16string Cabecalho(const TZuvoCedente& cedente, int NumeroRemessa, std::u16string_view banco,
                         std::u16string_view conta);
// Positions 1-400 of the type 1 record: what the two banks write differently, and the writer of
// the rest. `sequencia` goes at 395-400.
struct DiferencasDetalhe {
  std::u16string conta;   // 18-29, as it is to be written (blank-filled on the right; never cut)
  std::u16string banco;   // 83-85
  std::u16string aceite;  // 150
  std::u16string_view nomeConta = u"Conta";  // the datum 18-29 carries, for a refusal
};
void EscreveDetalhe(TZuvoBancoClass& banco, TZuvoTitulo& titulo, int sequencia, const DiferencasDetalhe& d,
                    TRegistro& r);
// The type 2 record (message lines 2 to 5), or empty text for a title with at most one line.
std::u16string RegistroMensagens(const TZuvoTitulo& titulo, int nRegistro);

// Code tables. Pefisa's differ in a few rows.
TZuvoTipoOcorrencia TipoRetorno(int codigo, bool pefisa);
std::u16string CodigoRetorno(TZuvoTipoOcorrencia tipo, bool pefisa);
std::u16string DescricaoRetorno(TZuvoTipoOcorrencia tipo, bool pefisa);
TZuvoInstrucoesRemessa Instrucoes(bool pefisa);
// A protest order carries the instruction "06" and its days at 157-160, the days again at 392-393.
inline constexpr std::u16string_view kColunasDoProtesto = u"157 a 160 e 392 a 393";
std::u16string DescricaoMotivo(TZuvoTipoOcorrencia tipo, int motivo, bool pefisa);

}  // namespace c6

class TZuvoBancoC6 : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoC6(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The bank has no CNAB 240 title records: refused rather than written as empty lines.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
};

}  // namespace tavro
