#pragma once
// Uniprime cooperative, bank 099-X. The Bradesco family in its plainest form: the nosso número is
// the title's own eleven digits, its digit is the family's over wallet and nosso número
// (BancoBradesco.h), the free field Bradesco's. The CNAB 400 files are Bradesco's standard records
// (namespace bradesco400 of BancoBradescoSICOOB.h) with Uniprime's header; the CNAB 240 return has
// a reader of its own. Each family has its own set of return codes, chosen by the component's
// LayoutRemessa.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoUniprime : public TZuvoBancoClass {
 public:
  explicit TZuvoUniprime(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Over wallet and nosso número; a remainder of 1 gives the letter P.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // Refuses: the layout has no CNAB 240 detail records, and a file of headers alone would lose
  // every title.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  // The return codes follow the component's LayoutRemessa: CNAB 240 or CNAB 400 set.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  // A code read back: the Part's table, which holds codes the writer does not send (22, 68, 69).
  TZuvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa) const override { return u"157 a 160"; }

 private:
  bool CNAB240() const;
  // The nosso número as the records carry it and its digit.
  struct NossoNumeroRemessa {
    std::u16string campo, digito;
  };
  NossoNumeroRemessa NossoNumeroArquivo(TZuvoTitulo& ZuvoTitulo);
  // The type 2 message record of the title, numbered `Sequencia`; empty for a title with at most
  // one message line.
  std::u16string DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, const NossoNumeroRemessa& NossoNumero,
                                    int Sequencia);
};

}  // namespace tavro
