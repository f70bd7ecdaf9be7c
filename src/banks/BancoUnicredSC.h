#pragma once
// Unicred titles issued through Bradesco, bank 237-2: the Unicred numbering with Bradesco's
// barcode free field, document kinds, CNAB 400 detail and return codes.

#include "banks/BancoUnicredRS.h"

namespace tavro {

class TZuvoBancoUnicredSC : public TZuvoBancoUnicredRS {
 public:
  explicit TZuvoBancoUnicredSC(TZuvoBanco* AOwner);

  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // Bradesco's name where its files and the boleto carry the bank's.
  std::u16string GetLocalPagamento() override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

 private:
  // The title's wallet as the barcode takes it; one it cannot carry is refused.
  std::u16string CarteiraDoCodigoDeBarras(const TZuvoTitulo& ZuvoTitulo) const;

 public:

  // --- Code tables ------------------------------------------------------------------------------
  // The return files are Bradesco's (bank 237): Bradesco's occurrence codes and reasons, from the
  // Bradesco family's tables, in both families.
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Return reading ---------------------------------------------------------------------------
  // The return files are Bradesco's: the account at Bradesco's width, its digit right after.
  int DefineTamanhoContaRemessa() override;
  // Refuses an agency or account of the file that is not all digits, then the parent's check.
  bool ValidarDadosRetorno(const std::u16string& AAgencia, const std::u16string& AContaCedente,
                           const std::u16string& ACNPJCPF, bool AValidaCodCedente) override;
};

}  // namespace tavro
