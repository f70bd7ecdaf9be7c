#pragma once
// Banestes, bank 021-3. The nosso número carries two modulo 11 digits; the barcode's free field
// is the ASBACE key (23 digits of material and two check digits). The layout writes and reads its
// own CNAB 240 and CNAB 400 files.
//
// Banese forms its ASBACE key from other material with the same two check digits, and writes and
// reads the same shape of CNAB 400 file. The key, those records and the reason texts are therefore
// public statics here, so that the Banese layout states only what differs.

#include <span>
#include <string>
#include <string_view>

#include "core/bancoclass.h"
#include "core/tabelas.h"

namespace tavro {

class TZuvoBancoBanestes : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBanestes(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // The two check digits of the nosso número.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  // The ASBACE key of the title; keeps it for ASBACE().
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  // Nosso número, beneficiary account, modality ("4" when none) and bank number, with the key's
  // two check digits.
  std::u16string CalcularCampoASBACE(TZuvoTitulo& ZuvoTitulo);
  // The key of the barcode built last, in groups of four characters for reading.
  std::u16string ASBACE() const { return AgruparASBACE(fASBACE); }
  void SetASBACE(const std::u16string& Value) { fASBACE = Value; }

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
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // Each family reads its own manual's table: CNAB 240's Anexo XXVII, CNAB 400's Anexo XIII.
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank requires neither the agency's nor the account's check digit.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;

  // --- Shared with Banese -----------------------------------------------------------------------
  // The 25-digit ASBACE key of 23 digits of material: the material, a modulo 10 digit and a
  // modulo 11 digit. Material of another length, or with a character that is not a digit, is
  // refused.
  static std::u16string ChaveASBACE(std::u16string_view Material);
  // A key in groups of four characters (the last one alone) separated by blanks.
  static std::u16string AgruparASBACE(std::u16string_view Chave);
  // The digits of a number typed by the host, in exactly `n` positions: zeros in front may go or
  // come, a significant digit is never dropped, and anything but a digit is refused.
  static std::u16string DigitosASBACE(std::u16string_view Texto, size_t n, std::u16string_view Campo,
                                      std::u16string_view Banco);

  // What the CNAB 400 records of the two banks write differently; everything else (and the bank
  // number and name) comes from the title, the beneficiary and the layout given.
  struct TCampos400ASBACE {
    std::u16string Conta;        // beneficiary account, 11 digits (header and detail)
    std::u16string NossoNumero;  // nosso número with its check digits, up to 10 digits, read from the left
    std::u16string Instrucao;    // remittance instruction code, 2 characters
    // The kind of document's code of a boleto the beneficiary prints (Banestes' Anexo VII, 01 to 20
    // and 99); the detail writes the bank's code (21 to 40) where the bank prints it.
    std::u16string Especie;
    std::u16string TipoJuros;    // interest kind of a title without interest, 1 character
    std::u16string Carteira;     // the wallet's code, 1 character
  };
  static void GerarHeader400ASBACE(TZuvoBancoClass& Banco, const std::u16string& Conta, TStringList& ARemessa);
  static void GerarDetalhe400ASBACE(TZuvoBancoClass& Banco, TZuvoTitulo& Titulo, const TCampos400ASBACE& Campos,
                                    TStringList& ARemessa);
  static void GerarTrailler400ASBACE(TStringList& ARemessa);

  // What the CNAB 400 readers of the two banks read differently.
  struct TRetorno400ASBACE {
    int PosicaoMotivos;         // first column of the reason codes
    int QuantidadeMotivos;      // how many two-character codes follow
    // The file's account is the beneficiary's zero-filled to the field, so it is compared by value
    // rather than by its rightmost digits.
    bool ContaPorValor = false;
    // The file's account ends in its check digit, as the remittance writes it.
    bool ContaComDigito = false;
  };
  static void LerRetorno400ASBACE(TZuvoBancoClass& Banco, const TLinhasRetorno& ARetorno, const TRetorno400ASBACE& Campos);

  // The reason texts by group: 'A' rejections, 'B' settlement and write-off channels, 'C' fees and
  // costs, 'D' errors of the file.
  static std::span<const CodigoTexto> TabelaMotivos(char16_t Grupo);

 private:
  // The family of the return being read (the component's remittance layout).
  bool Layout240() const;
  // The CNAB 400 account: the stored account without its first position, then the account digit.
  std::u16string Conta400();

  // The ASBACE key of the barcode built last.
  std::u16string fASBACE;
  // Segments written since the last CNAB 240 header.
  int fSequencialRegistro = 0;
  // CNAB 240 titles per collection kind, and their values.
  int fQuantidadeDesconto = 0;
  int fQuantidadeSimples = 0;
  int fQuantidadeCaucionada = 0;
  Currency fTotalCobrancaDesconto;
  Currency fTotalCobrancaSimples;
  Currency fTotalCobrancaCaucionada;
};

}  // namespace tavro
