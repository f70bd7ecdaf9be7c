#pragma once
// UNICRED DO BRASIL, bank 136-8. Keeps the Unicred barcode and code hooks; has its own numbering
// input, code tables and records of both families.

#include <string>
#include <utility>

#include "banks/BancoUnicredRS.h"

namespace tavro {

class TZuvoBancoUnicredES : public TZuvoBancoUnicredRS {
 public:
  explicit TZuvoBancoUnicredES(TZuvoBanco* AOwner);

  // --- Nosso número -----------------------------------------------------------------------------
  std::u16string DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  bool CabecalhoLevaDigitoAgenciaConta() override;

  // --- Return reading ---------------------------------------------------------------------------
  // Both readers widen the maximum nosso número while they read (17 and 19 digits) and set it back
  // on every exit, so remittance and printing always see ten.
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  std::u16string DefineSeuNumeroRetorno(const std::u16string& ALinha) override;
  std::u16string DefinerCnpjCPFRetorno240(const std::u16string& ALinha) override;
  std::u16string DefineNumeroDocumentoRetorno(const std::u16string& ALinha) override;
  void DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  // Keyed on the motive alone: the texts name the instruction that originated the occurrence.
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // The text of a complement or rejection code of a return file (digits or letters); empty when
  // the bank's tables do not have it. Never raises.
  std::u16string CodComplementoMovimento(const std::u16string& Codigo);
  // One-character codes of the CNAB 400 detail.
  std::u16string CodDescontoToStr(TZuvoCodigoDesconto Codigo);
  std::u16string CodJurosToStr(TZuvoCodigoJuros Codigo, Currency ValorMoraJuros);
  std::u16string CodMultaToStr(TZuvoCodigoMulta Codigo);

 protected:
  std::u16string ProtestoSegmentoP(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string NumeroDocumentoSegmentoP(TZuvoTitulo& ZuvoTitulo) override;

 private:
  // C026 and C027 (the CNAB 400 detail's 158-160 alike): the protest's code and days, "3" and none
  // without a protest; a protest asked without its days is refused naming `colunas`.
  std::pair<std::u16string, int> ProtestoDoTitulo(TZuvoTitulo& ZuvoTitulo, std::u16string_view colunas);
  // The lot version that makes the headers name the bank "UNICRED".
  static constexpr int kVersaoUnicred = 944;
};

}  // namespace tavro
